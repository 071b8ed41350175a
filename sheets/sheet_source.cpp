/*
 * Draws a uniform grid index and turns it into a unit value through RandomSource.
 */
#include "sheet_source.h"

namespace kalvenor::sheets {
double SheetSource::NextUnit() {
    return RandomSource::UnitAt(
        static_cast<std::uint32_t>(UniformBelow(engine_, RandomSource::kUnitGrid)));
}

}  // namespace kalvenor::sheets
