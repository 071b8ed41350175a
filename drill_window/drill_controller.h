#pragma once

#include <functional>
#include <memory>

#include "drill.h"
#include "drill_view.h"

namespace kalvenor {

// The drill's logic behind the one window: the current mode and the three commands. The window
// forwards its load and its button clicks here; the controller writes back through DrillView.
class DrillController {
  public:
    // Gives the random source for one run; the program seeds it from the clock, tests script it.
    using RandomSeeder = std::function<std::unique_ptr<UnitSource>()>;

    DrillController(DrillView& view, Clipboard& clipboard, RandomSeeder seeder);

    void StartDrill();
    void SetQuestion();
    void NextMode();
    void CopyQuestion();

  private:
    DrillView& view_;
    Clipboard& clipboard_;
    RandomSeeder seeder_;
    std::unique_ptr<UnitSource> random_;
    int mode_ = 0;  // 1 … 4 once the drill has started
};

std::unique_ptr<UnitSource> SeedFromClock();

}  // namespace kalvenor
