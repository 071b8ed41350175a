#include "steps_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvenor::sheets {
namespace {

// The checker of worked steps must catch a wrong line, or the check over every draw proves
// nothing: each row is a right solution with one fault put in.

struct WrongCase {
    const char* name;
    const char* question;
    const char* answer;
    std::vector<std::string> steps;
};

class StepsCheckTest : public testing::TestWithParam<WrongCase> {};

TEST_P(StepsCheckTest, CatchesTheFault) {
    const WrongCase& c = GetParam();
    EXPECT_FALSE(AreRightSteps(c.question, c.answer, c.steps));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StepsCheckTest,
    testing::Values(
        WrongCase{
            "factor_sign", "x² + 2x − 15 = 0", "x = −5, 3", {"(x + 3)(x − 5) = 0", "x = −5, 3"}},
        WrongCase{"roots_not_of_factors",
                  "x² + 2x − 15 = 0",
                  "x = −5, 3",
                  {"(x − 3)(x + 5) = 0", "x = −3, 5"}},
        WrongCase{"stops_before_answer", "x² + 2x − 15 = 0", "x = −5, 3", {"(x − 3)(x + 5) = 0"}},
        WrongCase{"no_steps", "x² + 2x − 15 = 0", "x = −5, 3", {}},
        WrongCase{"wrong_divisor",
                  "−4x² + 20x − 24 = 0",
                  "x = 2, 3",
                  {"両辺を 4 で割ると", "x² − 5x + 6 = 0", "(x − 3)(x − 2) = 0", "x = 2, 3"}},
        WrongCase{"division_sign_dropped",
                  "−4x² + 20x − 24 = 0",
                  "x = 2, 3",
                  {"両辺を −4 で割ると", "x² + 5x + 6 = 0", "(x + 2)(x + 3) = 0", "x = −3, −2"}},
        WrongCase{
            "double_root_twice", "x² − 24x + 144 = 0", "x = 12", {"(x − 12)² = 0", "x = 12, 12"}},
        WrongCase{"half_b_not_halved",
                  "x² + 4x + 1 = 0",
                  "x = −2 ± √3",
                  {"x = −2 ± √(4² − 1) = −2 ± √3"}},
        WrongCase{"c_sign_kept",
                  "x² − 6x − 11 = 0",
                  "x = 3 ± 2√5",
                  {"x = 3 ± √((−3)² − 11) = 3 ± √20 = 3 ± 2√5"}},
        WrongCase{"radicand_miscounted",
                  "x² + 4x + 1 = 0",
                  "x = −2 ± √3",
                  {"x = −2 ± √(2² − 1) = −2 ± √5"}},
        WrongCase{"root_left_unsimplified",
                  "x² − 6x − 11 = 0",
                  "x = 3 ± 2√5",
                  {"x = 3 ± √((−3)² + 11) = 3 ± √20"}},
        WrongCase{"simplified_wrongly",
                  "x² − 6x − 11 = 0",
                  "x = 3 ± 2√5",
                  {"x = 3 ± √((−3)² + 11) = 3 ± √20 = 3 ± 4√5"}},
        WrongCase{"square_taken_over_wrong", "x² − 14 = 0", "x = ±√14", {"x² = −14", "x = ±√14"}},
        WrongCase{"ends_elsewhere", "x² − 12 = 0", "x = ±2√3", {"x² = 12", "x = ±√12"}},
        WrongCase{"unreadable_line", "x² − 14 = 0", "x = ±√14", {"x² = 14", "x = ±√14", "∴"}}),
    [](const testing::TestParamInfo<WrongCase>& info) { return std::string(info.param.name); });

struct RightCase {
    const char* name;
    const char* question;
    const char* answer;
    std::vector<std::string> steps;
};

TEST(StepsCheckTest, AcceptsRightSolutionsWrittenByHand) {
    const std::vector<RightCase> cases = {
        {"factor", "x² + 2x − 15 = 0", "x = −5, 3", {"(x − 3)(x + 5) = 0", "x = −5, 3"}},
        {"scaled",
         "−4x² + 20x − 24 = 0",
         "x = 2, 3",
         {"両辺を −4 で割ると", "x² − 5x + 6 = 0", "(x − 3)(x − 2) = 0", "x = 2, 3"}},
        {"formula",
         "x² − 6x − 11 = 0",
         "x = 3 ± 2√5",
         {"x = 3 ± √((−3)² + 11) = 3 ± √20 = 3 ± 2√5"}},
        {"square_root", "x² − 12 = 0", "x = ±2√3", {"x² = 12", "x = ±√12 = ±2√3"}},
    };
    for (const RightCase& c : cases) {
        EXPECT_TRUE(AreRightSteps(c.question, c.answer, c.steps)) << c.name;
    }
}

struct SolveCase {
    const char* question;
    const char* answer;
    bool right;
};

TEST(SolvesEquationTest, JudgesAnswers) {
    const std::vector<SolveCase> cases = {
        {"x² + 2x − 15 = 0", "x = −5, 3", true},     {"x² + 2x − 15 = 0", "x = 3, −5", false},
        {"x² + 2x − 15 = 0", "x = −5", false},       {"x² − 24x + 144 = 0", "x = 12", true},
        {"x² − 24x + 144 = 0", "x = 12, 12", false}, {"x² − 144 = 0", "x = 12", false},
        {"x² + 4x + 1 = 0", "x = −2 ± √3", true},    {"x² + 4x + 1 = 0", "x = 2 ± √3", false},
        {"x² − 12 = 0", "x = ±√12", false},          {"3x² − 42 = 0", "x = ±√14", true},
    };
    for (const SolveCase& c : cases) {
        EXPECT_EQ(static_cast<bool>(SolvesEquation(c.question, c.answer)), c.right)
            << c.question << " / " << c.answer;
    }
}

}  // namespace
}  // namespace kalvenor::sheets
