/*
 * Checks that a MathLine depends only on the mathematics it shows and not on how it was built.
 * Each SameLineCase builds one line in two ways, and the test expects the two MathLine values to
 * be equal. The cases cover numbers and signs merging into text, a hand-built equation against
 * Equation, Append joining the last text piece, and consecutive Prose calls merging.
 */
#include "math_line.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvenor::sheets {
namespace {

// A sheet tells two problems apart by comparing their lines, so the same mathematics must make
// the same line however it was put together: neighbouring text in one piece.
struct SameLineCase {
    const char* name;
    MathLine builtOneWay;
    MathLine builtAnother;
};

class SameMathematicsTest : public testing::TestWithParam<SameLineCase> {};

// Equality compares the lines piece by piece, so two lines that show the same text but split it
// differently would fail here.
TEST_P(SameMathematicsTest, MakesTheSameLine) {
    EXPECT_EQ(GetParam().builtOneWay, GetParam().builtAnother);
}

// For the first case to pass, Number(-5) must write its sign as "−" (U+2212) and kPlusSign must be
// " + ", both merging with the number pieces into a single text piece.
INSTANTIATE_TEST_SUITE_P(
    Lines, SameMathematicsTest,
    testing::Values(
        SameLineCase{"numbers_and_signs", LineBuilder().Number(-5).Text(kPlusSign).Number(3).Line(),
                     LineBuilder().Text("−5 + 3").Line()},
        SameLineCase{"equation_by_hand",
                     LineBuilder()
                         .Variable()
                         .Square()
                         .Text(kPlusSign)
                         .Number(2)
                         .Variable()
                         .Text(kMinusSign)
                         .Number(15)
                         .Text(kEqualsSign)
                         .Number(0)
                         .Line(),
                     Equation(1, 2, -15)},
        SameLineCase{"appended_text_joins_the_last_piece",
                     LineBuilder().Text("x").Append(LineBuilder().Text(" = 3").Line()).Line(),
                     LineBuilder().Text("x = 3").Line()},
        SameLineCase{"prose_in_one_piece", LineBuilder().Prose("両辺を").Prose("で割ると").Line(),
                     LineBuilder().Prose("両辺をで割ると").Line()}),
    [](const testing::TestParamInfo<SameLineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenor::sheets
