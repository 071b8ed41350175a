#pragma once

#include "drill_view.h"

namespace kalvenor {

// The desktop's clipboard through Qt. On X11 the text stays available to other programs for as
// long as the window is open.
class SystemClipboard final : public Clipboard {
  public:
    void ReplaceWithText(const std::string& text) override;
};

}  // namespace kalvenor
