#pragma once

namespace kalvenor {

// Qt's own dialogs (save, print, message boxes) in Japanese like the rest of the window,
// whatever language the desktop is set to. Without Qt's translations installed they stay in
// English; false then.
bool UseJapaneseQtTexts();

// The window's own texts are Japanese too: naming the Japanese Gothic faces first sets them all
// in one face, and spares Qt a search through every installed face for the characters a Latin
// default face lacks, a sixth of the window's start.
void UseJapaneseFaces();

}  // namespace kalvenor
