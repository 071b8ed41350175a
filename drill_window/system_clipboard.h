#pragma once

#include "drill_view.h"

namespace kalvenor {

// The desktop's clipboard through Qt. On X11 the program itself serves the text to other programs
// while it runs; when it exits, Qt hands the text to the desktop's clipboard manager if one is
// running, so there it outlives the window.
class SystemClipboard final : public Clipboard {
  public:
    void ReplaceWithText(const std::string& text) override;
};

}  // namespace kalvenor
