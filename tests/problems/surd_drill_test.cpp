#include "surd_drill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_units.h"

namespace kalvenor {
namespace {

// Draws are listed as the values DrawInt returns; a case lists every draw the generator must
// take, rejected attempts included, and nothing more.
struct SurdCase {
    const char* name;
    std::vector<int> coefficients;  // b, c per search attempt
    const char* question;
    const char* answer;
};

ScriptedUnits ScriptCoefficients(const std::vector<int>& coefficients) {
    ScriptedUnits units;
    for (int coefficient : coefficients) {
        units.Append(CoefficientUnit(coefficient));
    }
    return units;
}

class SurdDrillTest : public testing::TestWithParam<SurdCase> {};

TEST_P(SurdDrillTest, MakesTheProblemFromTheDraws) {
    ScriptedUnits units = ScriptCoefficients(GetParam().coefficients);
    const DrillProblem problem = MakeSurdDrill(units);
    EXPECT_EQ(problem.question, GetParam().question);
    EXPECT_EQ(problem.answer, GetParam().answer);
    EXPECT_EQ(units.Taken(), units.Size());
}

// Rejected searches end with the accepted b = 4, c = 1.
INSTANTIATE_TEST_SUITE_P(
    Mode2, SurdDrillTest,
    testing::Values(
        SurdCase{"discriminant_12", {4, 1}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"no_linear_term", {0, -12}, "χ2－12＝0", "χ＝±2√3"},
        SurdCase{"rational_part_one", {-2, -1}, "χ2－2χ－1＝0", "χ＝1±√2"},
        SurdCase{"zero_constant_counts_as_one", {4, 0}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"zero_discriminant_rejected", {2, 0, 4, 1}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"negative_discriminant_rejected", {0, 5, 4, 1}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"rational_roots_rejected", {4, 3, 4, 1}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"odd_b_rejected", {3, -1, 4, 1}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"odd_b_and_odd_k_rejected", {3, -9, 4, 1}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"square_discriminant_256_rejected", {14, -15, 4, 1}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"radicand_53_rejected", {14, -4, 4, 1}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"discriminant_252", {14, -14}, "χ2＋14χ－14＝0", "χ＝－7±3√7"},
        SurdCase{"discriminant_56", {0, -14}, "χ2－14＝0", "χ＝±√14"},
        SurdCase{"discriminant_60", {2, -14}, "χ2＋2χ－14＝0", "χ＝－1±√15"},
        SurdCase{"discriminant_200", {12, -14}, "χ2＋12χ－14＝0", "χ＝－6±5√2"},
        SurdCase{"two_rejections_then_accepted", {2, 0, 3, -1, -2, -1}, "χ2－2χ－1＝0", "χ＝1±√2"}),
    [](const testing::TestParamInfo<SurdCase>& info) { return std::string(info.param.name); });

struct ScaledSurdCase {
    const char* name;
    std::vector<int> coefficients;  // b, c per search attempt
    int multiplier;                 // as drawn, once after the search
    const char* question;
    const char* answer;
};

class ScaledSurdDrillTest : public testing::TestWithParam<ScaledSurdCase> {};

TEST_P(ScaledSurdDrillTest, DrawsTheMultiplierOnceAfterTheSearch) {
    ScriptedUnits units = ScriptCoefficients(GetParam().coefficients);
    units.Append(MultiplierUnit(GetParam().multiplier));
    const DrillProblem problem = MakeScaledSurdDrill(units);
    EXPECT_EQ(problem.question, GetParam().question);
    EXPECT_EQ(problem.answer, GetParam().answer);
    EXPECT_EQ(units.Taken(), units.Size());
}

INSTANTIATE_TEST_SUITE_P(
    Mode4, ScaledSurdDrillTest,
    testing::Values(
        ScaledSurdCase{"multiplier_three", {0, -12}, 3, "3χ2－36＝0", "χ＝±2√3"},
        ScaledSurdCase{"multiplier_zero_becomes_two", {4, 1}, 0, "2χ2＋8χ＋2＝0", "χ＝－2±√3"},
        ScaledSurdCase{"multiplier_one_becomes_two", {4, 1}, 1, "2χ2＋8χ＋2＝0", "χ＝－2±√3"},
        ScaledSurdCase{"multiplier_minus_one", {4, 1}, -1, "－χ2－4χ－1＝0", "χ＝－2±√3"},
        ScaledSurdCase{"multiplier_minus_ten", {-2, -1}, -10, "－10χ2＋20χ＋10＝0", "χ＝1±√2"},
        ScaledSurdCase{
            "rejected_search_then_multiplier", {2, 0, 4, 1}, 3, "3χ2＋12χ＋3＝0", "χ＝－2±√3"}),
    [](const testing::TestParamInfo<ScaledSurdCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace kalvenor
