#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "random_source.h"
#include "scripted_units.h"

namespace kalvenor {
namespace {

// Walks the whole grid of RandomSource, one grid point per draw.
class GridWalk final : public UnitSource {
  public:
    double NextUnit() override { return RandomSource::UnitAt(next_++); }

  private:
    std::uint32_t next_ = 0;
};

struct DrawKind {
    const char* name;
    int (*draw)(UnitSource&);
    double (*unitFor)(int value);  // the unit the tests script for a value
    int span;
    int lowest;
    int highest;
};

class DrawTest : public testing::TestWithParam<DrawKind> {};

// Every grid point gives a value in range, and every value comes from exactly as many grid
// points as every other: the draw is exactly uniform, not merely close to it.
TEST_P(DrawTest, EveryGridPointGivesEachValueEquallyOften) {
    const DrawKind& kind = GetParam();
    const int values = kind.highest - kind.lowest + 1;
    ASSERT_EQ(values, kind.span);
    std::vector<std::uint32_t> hits(values, 0);
    std::uint32_t outOfRange = 0;
    GridWalk grid;
    for (std::uint32_t k = 0; k < RandomSource::kUnitGrid; ++k) {
        const int value = kind.draw(grid);
        if (value < kind.lowest || value > kind.highest) {
            ++outOfRange;
        } else {
            ++hits[value - kind.lowest];
        }
    }
    EXPECT_EQ(outOfRange, 0u);
    for (int i = 0; i < values; ++i) {
        EXPECT_EQ(hits[i], RandomSource::kUnitGrid / kind.span) << "value " << kind.lowest + i;
    }
}

TEST_P(DrawTest, ExtremeUnitsGiveTheEndsOfTheRange) {
    const DrawKind& kind = GetParam();
    const double largestDoubleBelowOne = std::nextafter(1.0, 0.0);
    const double largestFloatBelowOne = std::nextafter(1.0f, 0.0f);
    ScriptedUnits units({0.0, largestDoubleBelowOne, largestFloatBelowOne,
                         RandomSource::UnitAt(RandomSource::kUnitGrid - 1)});
    EXPECT_EQ(kind.draw(units), kind.lowest);
    EXPECT_EQ(kind.draw(units), kind.highest);
    EXPECT_EQ(kind.draw(units), kind.highest);
    EXPECT_EQ(kind.draw(units), kind.highest);
}

// The tests script draws by value; the unit chosen for a value must give back that value.
TEST_P(DrawTest, ScriptedUnitGivesTheWantedValue) {
    const DrawKind& kind = GetParam();
    for (int value = kind.lowest; value <= kind.highest; ++value) {
        ScriptedUnits units({kind.unitFor(value)});
        EXPECT_EQ(kind.draw(units), value);
        EXPECT_EQ(units.Taken(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Draws, DrawTest,
    testing::Values(DrawKind{"root", DrawRoot, RootUnit, 40, -19, 20},
                    DrawKind{"coefficient", DrawCoefficient, CoefficientUnit, 30, -15, 14},
                    DrawKind{"multiplier", DrawMultiplierValue, MultiplierUnit, 20, -10, 9}),
    [](const testing::TestParamInfo<DrawKind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenor
