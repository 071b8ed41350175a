/*
 * Checks that the LaTeX writer renders the sheet's lines exactly. Each LatexCase pairs a line,
 * made by the problem and step makers or by LineBuilder, with the string LatexLine must give, and
 * every run is named after its case. A separate test checks that LatexText escapes LaTeX's special
 * characters and leaves Japanese text as it is.
 */
#include "latex_math.h"

#include <gtest/gtest.h>

#include <string>

#include "math_line.h"
#include "sheet_problem.h"
#include "worked_steps.h"

namespace kalvenor::sheets {
namespace {

// The name becomes the run's name through the lambda that ends the instantiation, so gtest needs
// it to be unique and made only of letters, digits and underscores.
struct LatexCase {
    const char* name;
    MathLine line;
    const char* latex;
};

class LatexLineTest : public testing::TestWithParam<LatexCase> {};

TEST_P(LatexLineTest, SetsTheLineAsLatexMathematics) {
    EXPECT_EQ(LatexLine(GetParam().line), GetParam().latex);
}

// The expected string traces it: p = 3 is the root's centre, (−3)² + 11 = 20 = 2²·5, so the
// simplified form has q = 2 and s = 5.
const SurdEquation kSurd{.b = -6, .c = -11, .p = 3, .q = 2, .s = 5};

INSTANTIATE_TEST_SUITE_P(
    Lines, LatexLineTest,
    testing::Values(
        LatexCase{"question", FactorProblem(3, {.r1 = 2, .r2 = 3, .m = -4}).question,
                  "$-4x^{2}+20x-24=0$"},
        LatexCase{"whole_roots", FactorProblem(1, {.r1 = 3, .r2 = -5, .m = 1}).answer,
                  "$x=-5,\\ 3$"},
        LatexCase{"division_in_words", FactorSteps({.r1 = 2, .r2 = 3, .m = -4}).front(),
                  "両辺を $-4$ で割ると"},
        LatexCase{"radical_over_a_sum_has_no_brackets", SurdSteps(kSurd, 1).front(),
                  "$x=3\\pm \\sqrt{(-3)^{2}+11}=3\\pm \\sqrt{20}=3\\pm 2\\sqrt{5}$"},
        LatexCase{"plus_minus_alone",
                  SurdProblem(2, {.b = 0, .c = -14, .p = 0, .q = 1, .s = 14}, 1).answer,
                  "$x=\\pm \\sqrt{14}$"},
        LatexCase{"fraction_with_times",
                  LineBuilder()
                      .Variable()
                      .Text(" = ")
                      .Fraction(LineBuilder().Text("2 × 2").Line(), LineBuilder().Number(4).Line())
                      .Line(),
                  "$x=\\frac{2\\times 2}{4}$"},
        LatexCase{"formula_stacked_with_times_signs",
                  FormulaKindSteps({.a = 2, .b = 5, .c = -1}).front(),
                  "$x=\\frac{-5\\pm \\sqrt{5^{2}-4\\times 2\\times (-1)}}"
                  "{2\\times 2}$"},
        LatexCase{"root_over_a_fraction", SquareRootKindSteps({false, 3, 2, 0, 0}).back(),
                  "$x=\\pm \\sqrt{\\frac{2}{3}}=\\pm \\frac{\\sqrt{6}}{3}$"},
        LatexCase{"negative_fraction_roots", FormulaProblem(7, {.a = 2, .b = -5, .c = -3}).answer,
                  "$x=-\\frac{1}{2},\\ 3$"}),
    [](const testing::TestParamInfo<LatexCase>& info) { return std::string(info.param.name); });

TEST(LatexTextTest, EscapesWhatLatexWouldReadAsCommands) {
    EXPECT_EQ(LatexText("100% & $5 #1 {a_b} ^~\\"),
              "100\\% \\& \\$5 \\#1 \\{a\\_b\\} \\textasciicircum{}\\textasciitilde{}"
              "\\textbackslash{}");
    // Full-width characters, including the full-width space, pass through unchanged, so escaping
    // touches only the ASCII specials.
    EXPECT_EQ(LatexText("２次方程式　練習プリント"), "２次方程式　練習プリント");
}

}  // namespace
}  // namespace kalvenor::sheets
