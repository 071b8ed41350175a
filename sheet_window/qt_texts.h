#pragma once

namespace kalvenor {

// Qt's own dialogs (save, print, message boxes) in Japanese like the rest of the window,
// whatever language the desktop is set to. Without Qt's translations installed they stay in
// English; false then.
bool UseJapaneseQtTexts();

}  // namespace kalvenor
