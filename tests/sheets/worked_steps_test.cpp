/*
 * Checks the worked solutions that the step builders produce for each shape of problem. Each
 * worked solution is covered: factoring, the completed-square formula with half of b, taking a
 * square root, the full quadratic formula, and rearranging before solving. Every case's lines are
 * turned to text with MathLineText, and the whole list is compared with the lines a teacher would
 * write. Each StepsCase pairs the lines returned by one builder call with the expected text, and
 * its name becomes the gtest case name.
 */
#include "worked_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_writer.h"

namespace kalvenor::sheets {
namespace {

// The worked forms a teacher reads, one row for each shape of solution.

std::vector<std::string> Texts(const std::vector<MathLine>& lines) {
    // Keeps the order and number of the lines, so a missing, extra or swapped step shows up when
    // the two vectors are compared.
    std::vector<std::string> texts;
    for (const MathLine& line : lines) {
        texts.push_back(MathLineText(line));
    }
    return texts;
}

struct StepsCase {
    const char* name;
    std::vector<MathLine> steps;
    std::vector<std::string> expected;
};

class WorkedStepsTest : public testing::TestWithParam<StepsCase> {};

TEST_P(WorkedStepsTest, WritesTheTextbookSolution) {
    EXPECT_EQ(Texts(GetParam().steps), GetParam().expected);
}

// As a worked case, b = −6 halves to −3, so x = 3 ± √((−3)² + 11) = 3 ± √20 = 3 ± 2√5. With a = 4,
// b = 4, c = −1 the even b is halved too, giving (−2 ± √8)/4, then (−2 ± 2√2)/4, then (−1 ± √2)/2.
// An odd b, as in 2x² + 5x + 1, keeps the full formula with 2a below. A zero root puts the bare x
// factor first, and a negative leading coefficient is first multiplied by −1.
INSTANTIATE_TEST_SUITE_P(
    Forms, WorkedStepsTest,
    testing::Values(
        StepsCase{"two_factors_larger_root_first",
                  FactorSteps({.r1 = -5, .r2 = 3, .m = 1}),
                  {"(x − 3)(x + 5) = 0", "x = −5, 3"}},
        StepsCase{"zero_root_x_first_when_other_negative",
                  FactorSteps({.r1 = -9, .r2 = 0, .m = 1}),
                  {"x(x + 9) = 0", "x = −9, 0"}},
        StepsCase{"zero_root_x_first_when_other_positive",
                  FactorSteps({.r1 = 9, .r2 = 0, .m = 1}),
                  {"x(x − 9) = 0", "x = 0, 9"}},
        StepsCase{"double_root_squared",
                  FactorSteps({.r1 = 12, .r2 = 12, .m = -1}),
                  {"両辺を −1 で割ると", "x² − 24x + 144 = 0", "(x − 12)² = 0", "x = 12"}},
        StepsCase{"scaled_divided_first",
                  FactorSteps({.r1 = 2, .r2 = 3, .m = -4}),
                  {"両辺を −4 で割ると", "x² − 5x + 6 = 0", "(x − 3)(x − 2) = 0", "x = 2, 3"}},
        StepsCase{"formula_positive_half_b",
                  SurdSteps({.b = 4, .c = 1, .p = -2, .q = 1, .s = 3}, 1),
                  {"x = −2 ± √(2² − 1) = −2 ± √3"}},
        StepsCase{"formula_negative_half_b_simplified",
                  SurdSteps({.b = -6, .c = -11, .p = 3, .q = 2, .s = 5}, 1),
                  {"x = 3 ± √((−3)² + 11) = 3 ± √20 = 3 ± 2√5"}},
        StepsCase{"scaled_formula",
                  SurdSteps({.b = -2, .c = -1, .p = 1, .q = 1, .s = 2}, 5),
                  {"両辺を 5 で割ると", "x² − 2x − 1 = 0", "x = 1 ± √((−1)² + 1) = 1 ± √2"}},
        StepsCase{"no_x_term_square_root",
                  SurdSteps({.b = 0, .c = -14, .p = 0, .q = 1, .s = 14}, 1),
                  {"x² = 14", "x = ±√14"}},
        StepsCase{"no_x_term_simplified",
                  SurdSteps({.b = 0, .c = -12, .p = 0, .q = 2, .s = 3}, 1),
                  {"x² = 12", "x = ±√12 = ±2√3"}},
        StepsCase{"square_root_simplified",
                  SquareRootKindSteps({false, 1, 20, 0, 0}),
                  {"x = ±√20 = ±2√5"}},
        StepsCase{"square_root_of_a_fraction",
                  SquareRootKindSteps({false, 3, 2, 0, 0}),
                  {"x² = 2/3", "x = ±√(2/3) = ±√6/3"}},
        StepsCase{"square_root_whole_fraction",
                  SquareRootKindSteps({false, 4, 9, 0, 0}),
                  {"x² = 9/4", "x = ±3/2"}},
        StepsCase{"shifted_surd",
                  SquareRootKindSteps({true, 0, 0, -3, 5}),
                  {"x − 3 = ±√5", "x = 3 ± √5"}},
        StepsCase{"shifted_whole_split",
                  SquareRootKindSteps({true, 0, 0, 2, 9}),
                  {"x + 2 = ±3", "x = −2 ± 3", "x = −5, 1"}},
        StepsCase{"formula_full",
                  FormulaKindSteps({.a = 2, .b = 5, .c = 1}),
                  {"x = (−5 ± √(5² − 4 × 2 × 1))/(2 × 2)", "= (−5 ± √17)/4"}},
        StepsCase{
            "formula_half_b_reduced",
            FormulaKindSteps({.a = 4, .b = 4, .c = -1}),
            {"x = (−2 ± √(2² − 4 × (−1)))/4", "= (−2 ± √8)/4", "= (−2 ± 2√2)/4", "= (−1 ± √2)/2"}},
        StepsCase{"formula_whole_root_splits",
                  FormulaKindSteps({.a = 3, .b = -5, .c = 2}),
                  {"x = (5 ± √((−5)² − 4 × 3 × 2))/(2 × 3)", "= (5 ± 1)/6", "x = 2/3, 1"}},
        StepsCase{"formula_double_root",
                  FormulaKindSteps({.a = 4, .b = 4, .c = 1}),
                  {"x = (−2 ± √(2² − 4 × 1))/4", "= −2/4", "= −1/2"}},
        StepsCase{"arranged_made_positive",
                  ArrangedKindSteps({ArrangedForm::kReversed, 6, 0, 8}),
                  {"展開して整理すると", "−x² + 6x − 8 = 0", "両辺に −1 をかけると",
                   "x² − 6x + 8 = 0", "(x − 4)(x − 2) = 0", "x = 2, 4"}},
        StepsCase{"arranged_common_factor",
                  ArrangedKindSteps({ArrangedForm::kMoved, 2, 6, 8}),
                  {"移項して整理すると", "2x² − 6x − 8 = 0", "両辺を 2 で割ると", "x² − 3x − 4 = 0",
                   "(x − 4)(x + 1) = 0", "x = −1, 4"}}),
    [](const testing::TestParamInfo<StepsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenor::sheets
