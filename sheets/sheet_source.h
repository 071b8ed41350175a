#pragma once

#include <cstdint>
#include <limits>
#include <random>

#include "random_source.h"

namespace kalvenor::sheets {

// The random numbers of one sheet, decided by its number alone, in a way that must never change:
// a std::mt19937_64 seeded with the sheet number, each of its 64-bit outputs taken to a grid point
// k of the drill's grid by UniformBelow (rejection, then k = output mod grid size), and the unit
// handed to the drill's draws being RandomSource::UnitAt(k). The engine is fully specified by the
// standard, but the standard library's distributions are not; this mapping is exact, so every grid
// point is equally likely on every platform and each kind keeps the drill's exact distribution.
class SheetSource final : public UnitSource {
  public:
    explicit SheetSource(std::uint32_t number) : engine_(number) {}

    double NextUnit() override;

  private:
    std::mt19937_64 engine_;
};

// A whole number in [0, bound), exactly uniform, from an engine of 64-bit output; bound ≥ 1.
template <class Engine>
std::uint64_t UniformBelow(Engine& engine, std::uint64_t bound) {
    static_assert(Engine::min() == 0 && Engine::max() == std::numeric_limits<std::uint64_t>::max());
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

}  // namespace kalvenor::sheets
