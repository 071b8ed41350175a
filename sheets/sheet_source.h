#pragma once

#include <cstdint>
#include <random>

#include "random_source.h"

namespace kalvenor::sheets {

// The random numbers of one sheet, decided by its number alone. std::mt19937_64 is fully
// specified, but the standard library's distributions are not, so its output is taken to the
// drill's grid here by rejection: every grid point is exactly as likely, on every platform, and
// each kind of problem keeps the drill's exact distribution.
class SheetSource final : public UnitSource {
  public:
    explicit SheetSource(std::uint32_t number) : engine_(number) {}

    double NextUnit() override;

  private:
    std::mt19937_64 engine_;
};

// A whole number in [0, bound), exactly uniform, from the engine's output; bound ≥ 1.
std::uint64_t UniformBelow(std::mt19937_64& engine, std::uint64_t bound);

// A sheet number, 1 … 999999, for a caller that was given none.
std::uint32_t RandomSheetNumber();

}  // namespace kalvenor::sheets
