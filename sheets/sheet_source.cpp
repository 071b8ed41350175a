#include "sheet_source.h"

namespace kalvenor::sheets {
namespace {

constexpr std::uint32_t kLargestSheetNumber = 999999;

}  // namespace

double SheetSource::NextUnit() {
    return RandomSource::UnitAt(
        static_cast<std::uint32_t>(UniformBelow(engine_, RandomSource::kUnitGrid)));
}

std::uint32_t RandomSheetNumber() {
    std::random_device device;
    std::mt19937_64 engine((std::uint64_t{device()} << 32) | device());
    return static_cast<std::uint32_t>(UniformBelow(engine, kLargestSheetNumber)) + 1;
}

}  // namespace kalvenor::sheets
