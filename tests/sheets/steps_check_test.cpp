/*
 * Tests the checkers of steps_check on hand-written rows. A parameterised suite feeds
 * AreRightSteps wrong solutions, each with one fault, and every one must be rejected. One test
 * feeds it right solutions that must pass. Table tests give the expected verdict of
 * SolvesEquation, IsFinishedAnswer and SolvesPrinted for each answer.
 */
#include "steps_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvenor::sheets {
namespace {

// The checker of worked steps must catch a wrong line, or the check over every draw proves
// nothing: each row is a right solution with one fault put in.

struct WrongCase {
    // Used as the test's parameter name, so every row needs a distinct name made only of letters,
    // digits and underscores.
    const char* name;
    const char* question;
    const char* answer;
    std::vector<std::string> steps;
};

class StepsCheckTest : public testing::TestWithParam<WrongCase> {};

TEST_P(StepsCheckTest, CatchesTheFault) {
    const WrongCase& c = GetParam();
    // The AssertionResult's message is not checked; only that the steps are refused.
    EXPECT_FALSE(AreRightSteps(c.question, c.answer, c.steps));
}

// Each row traces to one refused check. In "shift_sign_turned", "x + 3 = ±√5" moves to −3 ± √5,
// while (x − 3)² = 5 has roots 3 ± √5. In "double_root_halved_wrongly", "= −2/4" fails as a
// continuation because the b′ formula's values for 4x² + 4x + 1 are −1/2.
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
        WrongCase{"unreadable_line", "x² − 14 = 0", "x = ±√14", {"x² = 14", "x = ±√14", "∴"}},
        WrongCase{"sign_dropped_under_the_root",
                  "2x² + 5x − 1 = 0",
                  "x = (−5 ± √33)/4",
                  {"x = (−5 ± √(5² − 4 × 2 × 1))/(2 × 2)", "= (−5 ± √33)/4"}},
        WrongCase{"sign_dropped_and_worked_on",
                  "2x² + 5x − 1 = 0",
                  "x = (−5 ± √17)/4",
                  {"x = (−5 ± √(5² − 4 × 2 × 1))/(2 × 2)", "= (−5 ± √17)/4"}},
        WrongCase{
            "one_term_reduced",
            "4x² + 4x − 1 = 0",
            "x = (−1 ± √2)/2",
            {"x = (−2 ± √(2² − 4 × (−1)))/4", "= (−2 ± √8)/4", "= (−2 ± 2√2)/4", "= (−1 ± 2√2)/2"}},
        WrongCase{"a_and_c_swapped_around_the_times",
                  "2x² + 5x + 1 = 0",
                  "x = (−5 ± √17)/4",
                  {"x = (−5 ± √(5² − 4 × 1 × 2))/(2 × 2)", "= (−5 ± √17)/4"}},
        WrongCase{"wrong_times_in_the_denominator",
                  "2x² + 5x + 1 = 0",
                  "x = (−5 ± √17)/4",
                  {"x = (−5 ± √(5² − 4 × 2 × 1))/(2 × 1)", "= (−5 ± √17)/4"}},
        WrongCase{"four_kept_in_the_half_form",
                  "4x² + 4x − 1 = 0",
                  "x = (−1 ± √2)/2",
                  {"x = (−2 ± √(2² − 4 × 4 × (−1)))/4", "= (−2 ± √8)/4", "= (−2 ± 2√2)/4",
                   "= (−1 ± √2)/2"}},
        WrongCase{"split_into_the_wrong_roots",
                  "3x² − 5x + 2 = 0",
                  "x = 2/3, 1",
                  {"x = (5 ± √((−5)² − 4 × 3 × 2))/(2 × 3)", "= (5 ± 1)/6", "x = 1/3, 1"}},
        WrongCase{"split_roots_descending",
                  "3x² − 5x + 2 = 0",
                  "x = 1, 2/3",
                  {"x = (5 ± √((−5)² − 4 × 3 × 2))/(2 × 3)", "= (5 ± 1)/6", "x = 1, 2/3"}},
        WrongCase{"double_root_halved_wrongly",
                  "4x² + 4x + 1 = 0",
                  "x = −1/4",
                  {"x = (−2 ± √(2² − 4 × 1))/4", "= −2/4", "= −1/4"}},
        WrongCase{"square_root_not_rationalised_right",
                  "3x² = 2",
                  "x = ±√2/3",
                  {"x² = 2/3", "x = ±√(2/3) = ±√2/3"}},
        WrongCase{
            "divided_the_wrong_way", "3x² = 2", "x = ±√6/2", {"x² = 3/2", "x = ±√(3/2) = ±√6/2"}},
        WrongCase{
            "shift_sign_turned", "(x − 3)² = 5", "x = −3 ± √5", {"x + 3 = ±√5", "x = −3 ± √5"}},
        WrongCase{"shift_moved_without_its_sign",
                  "(x + 2)² = 9",
                  "x = −1, 5",
                  {"x + 2 = ±3", "x = 2 ± 3", "x = −1, 5"}},
        WrongCase{"arranged_with_a_sign_lost",
                  "x² = 5x + 14",
                  "x = −7, 2",
                  {"移項して整理すると", "x² + 5x − 14 = 0", "(x − 2)(x + 7) = 0", "x = −7, 2"}},
        WrongCase{"expanded_called_moved",
                  "(x − 1)(x + 4) = 6",
                  "x = −5, 2",
                  {"移項して整理すると", "x² + 3x − 10 = 0", "(x − 2)(x + 5) = 0", "x = −5, 2"}},
        WrongCase{"minus_one_not_multiplied_through",
                  "x(6 − x) = 8",
                  "x = 2, 4",
                  {"展開して整理すると", "−x² + 6x − 8 = 0", "両辺に −1 をかけると",
                   "x² − 6x − 8 = 0", "(x − 4)(x − 2) = 0", "x = 2, 4"}},
        WrongCase{"steps_of_the_printed_shape_skipped",
                  "x² = 5x + 14",
                  "x = −2, 7",
                  {"(x − 7)(x + 2) = 0", "x = −2, 7"}}),
    [](const testing::TestParamInfo<WrongCase>& info) { return std::string(info.param.name); });

struct RightCase {
    const char* name;
    const char* question;
    const char* answer;
    std::vector<std::string> steps;
};

// These rows share their questions with the fault rows, so a checker that refused everything would
// fail here, not pass both tests.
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
        {"formula_reduced",
         "4x² + 4x − 1 = 0",
         "x = (−1 ± √2)/2",
         {"x = (−2 ± √(2² − 4 × (−1)))/4", "= (−2 ± √8)/4", "= (−2 ± 2√2)/4", "= (−1 ± √2)/2"}},
        {"formula_split",
         "3x² − 5x + 2 = 0",
         "x = 2/3, 1",
         {"x = (5 ± √((−5)² − 4 × 3 × 2))/(2 × 3)", "= (5 ± 1)/6", "x = 2/3, 1"}},
        {"square_root_of_a_fraction", "3x² = 2", "x = ±√6/3", {"x² = 2/3", "x = ±√(2/3) = ±√6/3"}},
        {"shifted_square", "(x + 2)² = 9", "x = −5, 1", {"x + 2 = ±3", "x = −2 ± 3", "x = −5, 1"}},
        {"arranged",
         "x(6 − x) = 8",
         "x = 2, 4",
         {"展開して整理すると", "−x² + 6x − 8 = 0", "両辺に −1 をかけると", "x² − 6x + 8 = 0",
          "(x − 4)(x − 2) = 0", "x = 2, 4"}},
    };
    for (const RightCase& c : cases) {
        // The name says which row broke, because a plain loop shows no row name.
        EXPECT_TRUE(AreRightSteps(c.question, c.answer, c.steps)) << c.name;
    }
}

struct SolveCase {
    const char* question;
    const char* answer;
    bool right;
};

// These rows cover the order, a missing root, a double root given twice, a wrong sign of p, an
// unsimplified surd and an m other than 1.
TEST(SolvesEquationTest, JudgesAnswers) {
    const std::vector<SolveCase> cases = {
        {"x² + 2x − 15 = 0", "x = −5, 3", true},     {"x² + 2x − 15 = 0", "x = 3, −5", false},
        {"x² + 2x − 15 = 0", "x = −5", false},       {"x² − 24x + 144 = 0", "x = 12", true},
        {"x² − 24x + 144 = 0", "x = 12, 12", false}, {"x² − 144 = 0", "x = 12", false},
        {"x² + 4x + 1 = 0", "x = −2 ± √3", true},    {"x² + 4x + 1 = 0", "x = 2 ± √3", false},
        {"x² − 12 = 0", "x = ±√12", false},          {"3x² − 42 = 0", "x = ±√14", true},
    };
    for (const SolveCase& c : cases) {
        // The cast keeps only the verdict, so the expected value can be compared with EXPECT_EQ.
        EXPECT_EQ(static_cast<bool>(SolvesEquation(c.question, c.answer)), c.right)
            << c.question << " / " << c.answer;
    }
}

struct FinishedCase {
    const char* answer;
    bool finished;
};

// Every row is checked with opposites set. The refused rows each break one rule: a common factor,
// two denominators, a root in a denominator, an unsplit pair, a denominator of 1 or a negative
// one.
TEST(IsFinishedAnswerTest, JudgesTheChaptersForms) {
    const std::vector<FinishedCase> cases = {
        {"x = (−5 ± √17)/4", true},
        {"x = (−2 ± √19)/3", true},
        {"x = ±√6/3", true},
        {"x = ±3/2", true},
        {"x = ±7", true},
        {"x = ±2√5", true},
        {"x = 3 ± √5", true},
        {"x = −5, 1", true},
        {"x = 2/3, 1", true},
        {"x = −1/2", true},
        {"x = (−4 ± 2√19)/6", false},
        {"x = −2/3 ± √19/3", false},
        {"x = ±√2/√3", false},
        {"x = −2 ± 3", false},
        {"x = −7, 7", false},
        {"x = 1, 2/3", false},
        {"x = 4/6", false},
        {"x = ±√12", false},
        {"x = ±2√6/4", false},
        {"x = (−5 ± √17)/1", false},
        {"x = (−5 ± √17)/−4", false},
    };
    for (const FinishedCase& c : cases) {
        EXPECT_EQ(static_cast<bool>(IsFinishedAnswer(c.answer, true)), c.finished) << c.answer;
    }
    // Without opposites, a pair of opposite rational roots may be listed.
    EXPECT_TRUE(IsFinishedAnswer("x = −7, 7", false));
}

TEST(SolvesPrintedTest, JudgesAnswersToAnyShape) {
    // Questions in printed shapes, so the roots are checked by value and by how many the
    // discriminant calls for.
    const std::vector<SolveCase> cases = {
        {"2x² = 3(x + 1)", "x = (3 ± √33)/4", true},
        {"2x² = 3(x + 1)", "x = (−3 ± √33)/4", false},
        {"(x − 1)(x + 4) = 6", "x = −5, 2", true},
        {"(x − 1)(x + 4) = 6", "x = −5", false},
        {"4x² = 9", "x = ±3/2", true},
        {"4x² = 9", "x = 3/2", false},
        {"4x² + 4x + 1 = 0", "x = −1/2", true},
        {"4x² + 4x + 1 = 0", "x = −1/2 ± 0", false},
    };
    for (const SolveCase& c : cases) {
        // Each verdict is compared as a bool, with the question and answer shown if it differs.
        EXPECT_EQ(static_cast<bool>(SolvesPrinted(c.question, c.answer)), c.right)
            << c.question << " / " << c.answer;
    }
}

}  // namespace
}  // namespace kalvenor::sheets
