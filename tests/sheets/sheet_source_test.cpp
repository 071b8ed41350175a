#include "sheet_source.h"

#include "kinds.h"
#include "scripted_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace kalvenor::sheets {
namespace {

// An engine of 64-bit output that gives a fixed list of values.
class ScriptedEngine {
  public:
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    explicit ScriptedEngine(std::vector<result_type> values) : values_(std::move(values)) {}
    result_type operator()() { return values_.at(taken_++); }
    std::size_t Taken() const { return taken_; }

  private:
    std::vector<result_type> values_;
    std::size_t taken_ = 0;
};

constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kGrid = RandomSource::kUnitGrid;
// 2⁶⁴ mod the grid: the top values of the engine that would favour the smallest grid points.
constexpr std::uint64_t kShortRun = (kLargest % kGrid + 1) % kGrid;
// The grid is no power of two, so the rows below that draw again test a real rejection.
static_assert(kShortRun != 0);

struct DrawCase {
    const char* name;
    std::uint64_t bound;
    std::vector<std::uint64_t> values;
    std::uint64_t expected;
    std::size_t taken;
};

class UniformBelowTest : public testing::TestWithParam<DrawCase> {};

TEST_P(UniformBelowTest, MapsEachValueExactlyAndDrawsAgainInTheShortRun) {
    ScriptedEngine engine(GetParam().values);
    EXPECT_EQ(UniformBelow(engine, GetParam().bound), GetParam().expected);
    EXPECT_EQ(engine.Taken(), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, UniformBelowTest,
    testing::Values(DrawCase{"zero", kGrid, {0}, 0, 1},
                    DrawCase{"wraps_round", kGrid, {kGrid + 5}, 5, 1},
                    DrawCase{"last_whole_run", kGrid, {kLargest - kShortRun}, kGrid - 1, 1},
                    DrawCase{"short_run_drawn_again", kGrid, {kLargest - kShortRun + 1, 7}, 7, 2},
                    DrawCase{"largest_drawn_again", kGrid, {kLargest, kLargest, 3}, 3, 3},
                    DrawCase{"power_of_two_never_again", 1u << 20, {kLargest}, (1u << 20) - 1, 1},
                    DrawCase{"sheet_numbers", 999999, {kLargest, 999999 + 41}, 41, 2}),
    [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

// The drill's draws are exact only for units on its grid.
TEST(SheetSourceTest, EveryUnitLiesOnTheDrillsGrid) {
    SheetSource source(4242);
    for (int i = 0; i < 10000; ++i) {
        const double unit = source.NextUnit();
        const long long k = std::llround(unit * static_cast<double>(kGrid));
        ASSERT_GE(k, 0);
        ASSERT_LT(k, static_cast<long long>(kGrid));
        ASSERT_EQ(unit, RandomSource::UnitAt(static_cast<std::uint32_t>(k)));
    }
}

// The first and the last point of the grid give the first and the last sheet number.
TEST(SheetSourceTest, DrawnSheetNumbersReachBothEndsAndNoFurther) {
    ScriptedUnits units({RandomSource::UnitAt(0), RandomSource::UnitAt(kGrid - 1)});
    EXPECT_EQ(DrawSheetNumber(units), 1u);
    EXPECT_EQ(DrawSheetNumber(units), 999999u);
}

}  // namespace
}  // namespace kalvenor::sheets
