/*
 * Checks the two whole-root drills, MakeFactorDrill for mode 1 and MakeScaledFactorDrill for mode
 * 3, by feeding each a ScriptedUnits source that hands out a fixed list of draws. Each case
 * scripts every attempt the generator must make, rejected ones first, and states the question and
 * answer expected from the accepted one. The test also requires every scripted draw to be taken,
 * so a generator that accepts too early fails.
 */
#include "factor_drill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_units.h"

namespace kalvenor {
namespace {

// Draws are listed as the roots and multipliers they stand for; a case lists every draw the
// generator must take, rejected attempts included, and nothing more.
struct FactorCase {
    const char* name;
    std::vector<int> draws;  // r1, r2 (, m as drawn) per attempt
    // Expected texts of the accepted attempt; the rejected attempts before it leave no trace in
    // them.
    const char* question;
    const char* answer;
};

// Mode 1 draws only roots, so each value becomes a RootUnit.
ScriptedUnits ScriptRoots(const std::vector<int>& roots) {
    ScriptedUnits units;
    for (int root : roots) {
        units.Append(RootUnit(root));
    }
    return units;
}

// Every third draw is the multiplier.
ScriptedUnits ScriptScaledAttempts(const std::vector<int>& draws) {
    ScriptedUnits units;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        // Positions 2, 5, 8 and so on are multipliers: {2, 3, −4} is roots 2 and 3 with multiplier
        // −4.
        units.Append(i % 3 == 2 ? MultiplierUnit(draws[i]) : RootUnit(draws[i]));
    }
    return units;
}

class FactorDrillTest : public testing::TestWithParam<FactorCase> {};

TEST_P(FactorDrillTest, MakesTheProblemFromTheDraws) {
    ScriptedUnits units = ScriptRoots(GetParam().draws);
    const DrillProblem problem = MakeFactorDrill(units);
    EXPECT_EQ(problem.question, GetParam().question);
    EXPECT_EQ(problem.answer, GetParam().answer);
    // Taken equal to Size means the generator used up the whole script, so a case whose rejected
    // attempt was wrongly accepted fails here as well as on its text.
    EXPECT_EQ(units.Taken(), units.Size());
}

// Worked case: roots 3 and −5 have sum −2 and product −15, giving χ2＋2χ－15＝0. The cases mark the
// acceptance bounds. A product of −120 passes and −132 fails. 16·16 = 256 and the double roots 5
// and 10 are refused, while the double roots 12 and −15 are kept. Both roots zero is redrawn.
INSTANTIATE_TEST_SUITE_P(
    Mode1, FactorDrillTest,
    testing::Values(
        FactorCase{"accepted_at_once", {3, -5}, "χ2＋2χ－15＝0", "χ＝3 , －5"},
        FactorCase{"double_root_then_square", {5, 5, 12, 12}, "χ2－24χ＋144＝0", "χ＝12 , 12"},
        FactorCase{"double_root_ten_rejected", {10, 10, 3, -5}, "χ2＋2χ－15＝0", "χ＝3 , －5"},
        FactorCase{"negative_double_root_fifteen", {-15, -15}, "χ2＋30χ＋225＝0", "χ＝－15 , －15"},
        FactorCase{"difference_of_squares", {11, -11}, "χ2－121＝0", "χ＝11 , －11"},
        FactorCase{"square_256_rejected", {16, 16, 3, -5}, "χ2＋2χ－15＝0", "χ＝3 , －5"},
        FactorCase{"product_132_rejected", {12, -11, 3, -5}, "χ2＋2χ－15＝0", "χ＝3 , －5"},
        FactorCase{"product_120_accepted", {-12, 10}, "χ2＋2χ－120＝0", "χ＝－12 , 10"},
        FactorCase{"both_zero_then_zero_and_seven", {0, 0, 0, 7}, "χ2－7χ＝0", "χ＝ 0 , 7"},
        FactorCase{"second_root_zero", {-2, 0}, "χ2＋2χ＝0", "χ＝－2 ,  0"},
        FactorCase{"linear_coefficient_one", {1, -2}, "χ2＋χ－2＝0", "χ＝1 , －2"},
        FactorCase{"ends_of_the_root_range", {-19, 20, 20, -6}, "χ2－14χ－120＝0", "χ＝20 , －6"}),
    [](const testing::TestParamInfo<FactorCase>& info) { return std::string(info.param.name); });

class ScaledFactorDrillTest : public testing::TestWithParam<FactorCase> {};

TEST_P(ScaledFactorDrillTest, MakesTheProblemFromTheDraws) {
    ScriptedUnits units = ScriptScaledAttempts(GetParam().draws);
    const DrillProblem problem = MakeScaledFactorDrill(units);
    EXPECT_EQ(problem.question, GetParam().question);
    EXPECT_EQ(problem.answer, GetParam().answer);
    EXPECT_EQ(units.Taken(), units.Size());
}

// (χ−2)(χ−3) = χ2−5χ+6 times −4 gives －4χ2＋20χ－24, and multipliers 0 and 1 are shown as 2. As in
// mode 1, a product past 120 in size is refused before scaling: 10·(−20) = −200 fails even with m
// = −1. After scaling, −10·5 with m = 4 gives a constant of −200 and passes, while m = −5 gives
// 250 and fails.
INSTANTIATE_TEST_SUITE_P(
    Mode3, ScaledFactorDrillTest,
    testing::Values(
        FactorCase{"accepted_at_once", {2, 3, -4}, "－4χ2＋20χ－24＝0", "χ＝2 , 3"},
        FactorCase{"multiplier_one_becomes_two", {2, 3, 1}, "2χ2－10χ＋12＝0", "χ＝2 , 3"},
        FactorCase{"multiplier_zero_becomes_two", {2, 3, 0}, "2χ2－10χ＋12＝0", "χ＝2 , 3"},
        FactorCase{"multiplier_minus_one", {11, -11, -1}, "－χ2＋121＝0", "χ＝11 , －11"},
        FactorCase{
            "square_over_200_rejected", {11, -11, 2, 2, 3, -4}, "－4χ2＋20χ－24＝0", "χ＝2 , 3"},
        FactorCase{"double_root_fourteen", {14, 14, -1}, "－χ2＋28χ－196＝0", "χ＝14 , 14"},
        FactorCase{"double_root_fifteen_rejected",
                   {15, 15, -1, 2, 3, -4},
                   "－4χ2＋20χ－24＝0",
                   "χ＝2 , 3"},
        FactorCase{"constant_200_accepted", {-10, 5, 4}, "4χ2＋20χ－200＝0", "χ＝－10 , 5"},
        FactorCase{
            "constant_250_rejected", {-10, 5, -5, 2, 3, -4}, "－4χ2＋20χ－24＝0", "χ＝2 , 3"},
        FactorCase{
            "limit_120_before_scaling", {10, -20, -1, 2, 3, -4}, "－4χ2＋20χ－24＝0", "χ＝2 , 3"},
        FactorCase{"no_linear_term", {6, -6, 3}, "3χ2－108＝0", "χ＝6 , －6"},
        FactorCase{"linear_coefficient_minus_one", {1, 0, -1}, "－χ2＋χ＝0", "χ＝1 ,  0"}),
    [](const testing::TestParamInfo<FactorCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenor
