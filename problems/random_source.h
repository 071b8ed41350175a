#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace kalvenor {

// Where the generators take their random numbers from: values u in [0, 1). The program uses one
// clock-seeded RandomSource; tests hand in a scripted source and count the calls.
class UnitSource {
  public:
    virtual ~UnitSource() = default;
    virtual double NextUnit() = 0;
};

// u is drawn from the grid k / kUnitGrid. The grid is a multiple of 120, the common multiple of
// the spans the generators draw with (20, 30, 40), so each value of their draws comes from exactly
// the same number of grid points: the problems' draws are exactly uniform, not merely close to it.
// A span that does not divide the grid, such as the sheet number's 999999, gets some values from
// one grid point more than others: within 1/125 of uniform there.
class RandomSource final : public UnitSource {
  public:
    static constexpr std::uint32_t kUnitGrid = 120u << 20;

    using Clock = std::chrono::high_resolution_clock;

    explicit RandomSource(std::uint64_t seed) : engine_(seed) {}
    // Seeded from the clock's reading at time, so that starts at different times draw different
    // series; the clock's finest tick goes into the seed.
    static RandomSource SeededAt(Clock::time_point time);
    static RandomSource SeededFromClock() { return SeededAt(Clock::now()); }

    static constexpr double UnitAt(std::uint32_t k) { return double(k) / double(kUnitGrid); }
    double NextUnit() override { return UnitAt(grid_(engine_)); }

  private:
    std::mt19937_64 engine_;
    std::uniform_int_distribution<std::uint32_t> grid_{0, kUnitGrid - 1};
};

// The whole number floor(span * u - offset) for one fresh u.
int DrawInt(UnitSource& source, int span, int offset);

// The three draws the generators make.

// A root, −19 … 20.
inline int DrawRoot(UnitSource& source) {
    return DrawInt(source, 40, 20) + 1;
}
// A coefficient, kLowestCoefficient … kHighestCoefficient.
inline constexpr int kLowestCoefficient = -15;
inline constexpr int kHighestCoefficient = 14;
inline int DrawCoefficient(UnitSource& source) {
    return DrawInt(source, kHighestCoefficient - kLowestCoefficient + 1, -kLowestCoefficient);
}
// A multiplier as drawn, −10 … 9, before MultiplierFromDraw.
inline int DrawMultiplierValue(UnitSource& source) {
    return DrawInt(source, 20, 10);
}

// A drawn multiplier of 0 or 1 would leave no scaling to practise, so both become 2.
constexpr int MultiplierFromDraw(int drawn) {
    return drawn == 0 || drawn == 1 ? 2 : drawn;
}

}  // namespace kalvenor
