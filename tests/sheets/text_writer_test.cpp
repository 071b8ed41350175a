/*
 * Checks that SheetText writes a whole sheet as plain text and that MathLineText writes single
 * lines in textbook form. The sheet layout is a heading with the sheet number padded to six
 * digits, the instruction, then the numbered questions, and after the 解答 heading the numbered
 * answers. KnownSheet builds one fixed four-problem sheet, and each SheetText test changes one or
 * two of its options. The two parameterized suites pair a problem, or a line built by hand, with
 * the exact text expected, and take each gtest case name from the case's name field.
 */
#include "text_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "math_line.h"
#include "sheet_problem.h"

namespace kalvenor::sheets {
namespace {

// A small sheet of known problems: x² + 2x − 15 = 0 and −4x² + 20x − 24 = 0 for the factored
// answers, then x² − 6x − 11 = 0 and 3x² − 42 = 0 for the radicals.
Sheet KnownSheet() {
    Sheet sheet;
    // The heading shows this number padded to six digits, so 4242 appears as "No. 004242".
    sheet.options.number = 4242;
    sheet.options.count = 4;
    // These kinds repeat, in the same order, the first argument given to each problem below.
    sheet.options.kinds = {1, 3, 2, 4};
    // Worked through: 1·(x − 3)(x + 5) expands to x² + 2x − 15, and −4(x − 2)(x − 3) expands to
    // −4x² + 20x − 24. The last argument of each SurdProblem is the multiplier, so multiplier 3 on
    // x² − 14 gives 3x² − 42.
    sheet.problems = {
        FactorProblem(1, {.r1 = 3, .r2 = -5, .m = 1}),
        FactorProblem(3, {.r1 = 2, .r2 = 3, .m = -4}),
        SurdProblem(2, {.b = -6, .c = -11, .p = 3, .q = 2, .s = 5}, 1),
        SurdProblem(4, {.b = 0, .c = -14, .p = 0, .q = 1, .s = 14}, 3),
    };
    return sheet;
}

// Factored roots are listed in ascending order whatever their order in the problem: r1 = 3 and r2
// = −5 give "x = −5, 3".
TEST(SheetTextTest, QuestionsThenAnswers) {
    EXPECT_EQ(SheetText(KnownSheet()),
              "２次方程式　練習プリント　No. 004242\n"
              "次の２次方程式を解きなさい。\n"
              "(1) x² + 2x − 15 = 0\n"
              "(2) −4x² + 20x − 24 = 0\n"
              "(3) x² − 6x − 11 = 0\n"
              "(4) 3x² − 42 = 0\n"
              "解答\n"
              "(1) x = −5, 3\n"
              "(2) x = 2, 3\n"
              "(3) x = 3 ± 2√5\n"
              "(4) x = ±√14\n");
}

// Each answer line is followed by its steps, indented two spaces, and the last step repeats the
// answer. A multiplier other than 1, such as −4 or 3, is divided out first, and the factor of the
// larger root is written first.
TEST(SheetTextTest, StepsIndentedUnderEachAnswer) {
    Sheet sheet = KnownSheet();
    sheet.options.steps = true;
    EXPECT_EQ(SheetText(sheet),
              "２次方程式　練習プリント　No. 004242\n"
              "次の２次方程式を解きなさい。\n"
              "(1) x² + 2x − 15 = 0\n"
              "(2) −4x² + 20x − 24 = 0\n"
              "(3) x² − 6x − 11 = 0\n"
              "(4) 3x² − 42 = 0\n"
              "解答\n"
              "(1) x = −5, 3\n"
              "  (x − 3)(x + 5) = 0\n"
              "  x = −5, 3\n"
              "(2) x = 2, 3\n"
              "  両辺を −4 で割ると\n"
              "  x² − 5x + 6 = 0\n"
              "  (x − 3)(x − 2) = 0\n"
              "  x = 2, 3\n"
              "(3) x = 3 ± 2√5\n"
              "  x = 3 ± √((−3)² + 11) = 3 ± √20 = 3 ± 2√5\n"
              "(4) x = ±√14\n"
              "  両辺を 3 で割ると\n"
              "  x² − 14 = 0\n"
              "  x² = 14\n"
              "  x = ±√14\n");
}

TEST(SheetTextTest, NoAnswerPageLeavesTheQuestionsAlone) {
    Sheet sheet = KnownSheet();
    sheet.options.answers = false;
    sheet.options.steps = true;  // steps belong to the answer page, so they go with it
    sheet.options.title = "夏休みの宿題";
    EXPECT_EQ(SheetText(sheet),
              "夏休みの宿題　No. 004242\n"
              "次の２次方程式を解きなさい。\n"
              "(1) x² + 2x − 15 = 0\n"
              "(2) −4x² + 20x − 24 = 0\n"
              "(3) x² − 6x − 11 = 0\n"
              "(4) 3x² − 42 = 0\n");
}

// The question and answer fields are the expected MathLineText of the problem's question line and
// answer line.
struct LineCase {
    const char* name;
    SheetProblem problem;
    const char* question;
    const char* answer;
};

class MathLineTextTest : public testing::TestWithParam<LineCase> {};

TEST_P(MathLineTextTest, WritesTheTextbookForm) {
    EXPECT_EQ(MathLineText(GetParam().problem.question), GetParam().question);
    EXPECT_EQ(MathLineText(GetParam().problem.answer), GetParam().answer);
}

// Coefficients of ±1 lose their digit, as in x² − x and −x². A missing x term drops out entirely,
// as with r1 = −11 and r2 = 11, which give x² − 121. A double root is written once, as in "x =
// 12". With multiplier −1 the surd case negates every coefficient, while its answer stays 1 ± √2.
INSTANTIATE_TEST_SUITE_P(
    Lines, MathLineTextTest,
    testing::Values(
        LineCase{"unit_coefficients", FactorProblem(1, {.r1 = 1, .r2 = 0, .m = 1}), "x² − x = 0",
                 "x = 0, 1"},
        LineCase{"minus_one_multiplier", FactorProblem(3, {.r1 = 12, .r2 = 12, .m = -1}),
                 "−x² + 24x − 144 = 0", "x = 12"},
        LineCase{"no_x_term", FactorProblem(1, {.r1 = -11, .r2 = 11, .m = 1}), "x² − 121 = 0",
                 "x = −11, 11"},
        LineCase{"negative_roots_ascending", FactorProblem(1, {.r1 = -2, .r2 = -19, .m = 1}),
                 "x² + 21x + 38 = 0", "x = −19, −2"},
        LineCase{"surd_unit_root", SurdProblem(2, {.b = 4, .c = 1, .p = -2, .q = 1, .s = 3}, 1),
                 "x² + 4x + 1 = 0", "x = −2 ± √3"},
        LineCase{"surd_scaled_negative",
                 SurdProblem(4, {.b = -2, .c = -1, .p = 1, .q = 1, .s = 2}, -1), "−x² + 2x + 1 = 0",
                 "x = 1 ± √2"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// These cases hold a line built directly with LineBuilder rather than one taken from a problem.
struct FractionCase {
    const char* name;
    MathLine line;
    const char* text;
};

class FractionTextTest : public testing::TestWithParam<FractionCase> {};

// A fraction in a line of text reads as the same number: brackets around a part of more than one
// term, none around a single one.
TEST_P(FractionTextTest, BracketsOnlyWhatNeedsThem) {
    EXPECT_EQ(MathLineText(GetParam().line), GetParam().text);
}

// Builds a line whose only content is the fraction of the two given lines.
MathLine Over(MathLine numerator, MathLine denominator) {
    return LineBuilder().Fraction(std::move(numerator), std::move(denominator)).Line();
}

// A minus placed in front of a fraction stays outside it, giving "−3/2". A numerator with a ±
// between terms is bracketed, giving "(−5 ± √17)/4". A product in the denominator is bracketed
// too, giving "−5/(2 × 2)".
INSTANTIATE_TEST_SUITE_P(
    Fractions, FractionTextTest,
    testing::Values(
        FractionCase{"whole_over_whole",
                     Over(LineBuilder().Number(2).Line(), LineBuilder().Number(3).Line()), "2/3"},
        FractionCase{"negative_in_front",
                     LineBuilder()
                         .Text(kMinus)
                         .Fraction(LineBuilder().Number(3).Line(), LineBuilder().Number(2).Line())
                         .Line(),
                     "−3/2"},
        FractionCase{"root_over_whole",
                     Over(LineBuilder().Radical(LineBuilder().Number(6).Line()).Line(),
                          LineBuilder().Number(3).Line()),
                     "√6/3"},
        FractionCase{"plus_minus_numerator",
                     Over(LineBuilder()
                              .Number(-5)
                              .Text(" ")
                              .Text(kPlusMinus)
                              .Text(" ")
                              .Radical(LineBuilder().Number(17).Line())
                              .Line(),
                          LineBuilder().Number(4).Line()),
                     "(−5 ± √17)/4"},
        FractionCase{"product_denominator",
                     Over(LineBuilder().Number(-5).Line(),
                          LineBuilder().Number(2).Text(" × ").Number(2).Line()),
                     "−5/(2 × 2)"}),
    [](const testing::TestParamInfo<FractionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenor::sheets
