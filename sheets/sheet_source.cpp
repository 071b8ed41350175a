#include "sheet_source.h"

#include <limits>

namespace kalvenor::sheets {
namespace {

constexpr std::uint32_t kLargestSheetNumber = 999999;

}  // namespace

double SheetSource::NextUnit() {
    return RandomSource::UnitAt(
        static_cast<std::uint32_t>(UniformBelow(engine_, RandomSource::kUnitGrid)));
}

std::uint64_t UniformBelow(std::mt19937_64& engine, std::uint64_t bound) {
    // The engine's 2⁶⁴ values split into whole runs of `bound` values and a short run at the top;
    // a value in the short run would favour the small results, so it is drawn again.
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t shortRun = (kLargest % bound + 1) % bound;
    for (;;) {
        const std::uint64_t value = engine();
        if (shortRun == 0 || value <= kLargest - shortRun) {
            return value % bound;
        }
    }
}

std::uint32_t RandomSheetNumber() {
    std::random_device device;
    std::mt19937_64 engine((std::uint64_t{device()} << 32) | device());
    return static_cast<std::uint32_t>(UniformBelow(engine, kLargestSheetNumber)) + 1;
}

}  // namespace kalvenor::sheets
