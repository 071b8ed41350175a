/*
 * Checks properties of the drills that follow from how their draws are made, by going through
 * every attempt of a DrillMode with EveryAttempt and reading the question and answer text back
 * into numbers. AcceptedProblems keeps the attempts accepted at once. Question, IntegerAnswer and
 * SurdAnswer parse text, and on a parse failure they record a test failure and return zeros, so a
 * test carries on. Tests compare the observed values, or the count of draws per value, with exact
 * sets and ratios.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drill_enumeration.h"
#include "drill_text_reader.h"

namespace kalvenor {
namespace {

// Properties of the drills as a whole, read off every accepted attempt of each mode.

std::vector<DrillProblem> AcceptedProblems(DrillMode mode) {
    std::vector<DrillProblem> problems;
    for (const AttemptOutcome& outcome : EveryAttempt(mode)) {
        if (outcome.acceptedAtOnce) {
            problems.push_back(outcome.problem);
        }
    }
    return problems;
}

QuestionNumbers Question(const DrillProblem& problem) {
    const auto equation = ReadQuestion(problem.question);
    EXPECT_TRUE(equation.has_value()) << problem.question;
    return equation.value_or(QuestionNumbers{0, 0, 0});
}

IntegerAnswerNumbers IntegerAnswer(const DrillProblem& problem) {
    const auto roots = ReadIntegerAnswer(problem.answer);
    EXPECT_TRUE(roots.has_value()) << problem.answer;
    return roots.value_or(IntegerAnswerNumbers{0, 0});
}

SurdAnswerNumbers SurdAnswer(const DrillProblem& problem) {
    const auto roots = ReadSurdAnswer(problem.answer);
    EXPECT_TRUE(roots.has_value()) << problem.answer;
    return roots.value_or(SurdAnswerNumbers{0, 0, 0});
}

// Inclusive on both ends; empty when lowest exceeds highest.
std::set<int> Range(int lowest, int highest) {
    std::set<int> values;
    for (int value = lowest; value <= highest; ++value) {
        values.insert(value);
    }
    return values;
}

// Eighteen values: −10 to 9 without 0 and 1.
const std::set<int> kMultipliers = {-10, -9, -8, -7, -6, -5, -4, -3, -2,
                                    -1,  2,  3,  4,  5,  6,  7,  8,  9};

TEST(SurdConsequences, RootsComeFromTheThirtyRadicandsAndSmallParts) {
    std::set<int> radicands, rationalParts, rootFactors;
    for (const DrillProblem& problem : AcceptedProblems(DrillMode::kSurd)) {
        const auto [p, q, s] = SurdAnswer(problem);
        radicands.insert(s);
        rationalParts.insert(p);
        rootFactors.insert(q);
        const QuestionNumbers equation = Question(problem);
        // An even b with b² − 4c divisible by 4 gives roots −b/2 ± √((b² − 4c)/4) with no
        // fraction, e.g. x² + 4x + 1 has b² − 4c = 12 and roots −2 ± √3.
        EXPECT_EQ(equation.b % 2, 0) << problem.question;
        EXPECT_EQ((equation.b * equation.b - 4 * equation.c) % 4, 0) << problem.question;
    }
    const std::set<int> thirty = {2,  3,  5,  6,  7,  10, 11, 13, 14, 15, 17, 19, 21, 22, 23,
                                  26, 29, 30, 31, 33, 34, 35, 37, 38, 39, 41, 42, 43, 46, 47};
    EXPECT_EQ(radicands, thirty);
    EXPECT_EQ(rationalParts, Range(-7, 7));
    EXPECT_EQ(rootFactors, Range(1, 5));
}

// A drawn 0 and a drawn 1 both give the constant 1, so each accepted equation with c = 1 comes
// from two draws and every other from one.
TEST(SurdConsequences, ConstantOneIsTwiceAsLikely) {
    std::map<std::string, int> draws;
    for (const DrillProblem& problem : AcceptedProblems(DrillMode::kSurd)) {
        // Counts how many accepted attempts produced each question text.
        ++draws[problem.question];
    }
    int withConstantOne = 0;
    for (const auto& [question, count] : draws) {
        // An unreadable question counts as c = 0 here.
        const bool constantOne = ReadQuestion(question).value_or(QuestionNumbers{0, 0, 0}).c == 1;
        withConstantOne += constantOne ? 1 : 0;
        EXPECT_EQ(count, constantOne ? 2 : 1) << question;
    }
    // Keeps the test from passing with no c = 1 equation at all.
    EXPECT_GT(withConstantOne, 0);
}

TEST(SurdConsequences, ScaledLinearTermIsNeverPlusOrMinusOne) {
    for (const DrillProblem& problem : AcceptedProblems(DrillMode::kScaledSurd)) {
        const int b = Question(problem).b;
        EXPECT_EQ(b % 2, 0) << problem.question;
        EXPECT_NE(std::abs(b), 1) << problem.question;
    }
}

// Over every search with each of the twenty multiplier draws: 0, 1 and 2 all give 2.
TEST(SurdConsequences, MultiplierTwoIsThreeTimesAsLikely) {
    std::map<int, int> draws;
    for (const AttemptOutcome& outcome : EveryAttempt(DrillMode::kScaledSurd)) {
        // Counts every attempt, accepted or not.
        ++draws[Question(outcome.problem).m];
    }
    std::set<int> multipliers;
    for (const auto& [m, count] : draws) {
        multipliers.insert(m);
        // 30 × 30 = 900 searches per draw, so each multiplier appears 900 times and 2 appears 2700
        // times.
        EXPECT_EQ(count, (m == 2 ? 3 : 1) * 30 * 30) << "m = " << m;
    }
    EXPECT_EQ(multipliers, kMultipliers);
}

TEST(FactorConsequences, OnlyTheFifteenSquareEquationsPassOneHundredTwenty) {
    std::set<std::pair<int, int>> large;
    std::set<int> doubleRoots;
    for (const DrillProblem& problem : AcceptedProblems(DrillMode::kFactor)) {
        const QuestionNumbers equation = Question(problem);
        // Pairs (b, c) whose constant passes 120 in absolute value.
        if (std::abs(equation.c) > 120) {
            large.insert({equation.b, equation.c});
        }
        const auto [r1, r2] = IntegerAnswer(problem);
        if (r1 == r2) {
            doubleRoots.insert(r1);
        }
    }
    std::set<std::pair<int, int>> fifteen;  // x² − k², (x − k)², (x + k)²
    // For k from 11 to 15, x² − k², (x − k)² and (x + k)² give (0, −k²), (−2k, k²) and (2k, k²); k
    // = 11 gives (0, −121), (−22, 121) and (22, 121).
    for (int k = 11; k <= 15; ++k) {
        fifteen.insert({0, -k * k});
        fifteen.insert({-2 * k, k * k});
        fifteen.insert({2 * k, k * k});
    }
    EXPECT_EQ(large, fifteen);
    EXPECT_EQ(doubleRoots, (std::set<int>{-15, -14, -13, -12, -11, 11, 12, 13, 14, 15}));
}

TEST(FactorConsequences, ScaledDoubleRootsOnlyWithMinusOneAndElevenToFourteen) {
    std::set<std::pair<int, int>> doubleRoots;  // root, multiplier
    std::set<int> largeUnscaled;
    for (const DrillProblem& problem : AcceptedProblems(DrillMode::kScaledFactor)) {
        const int m = Question(problem).m;
        const auto [r1, r2] = IntegerAnswer(problem);
        if (r1 == r2) {
            doubleRoots.insert({r1, m});
        }
        // |r1 r2| is the constant before scaling; above 120 it is allowed only with m = −1.
        if (std::abs(r1 * r2) > 120) {
            EXPECT_EQ(m, -1) << problem.question;
            largeUnscaled.insert(std::abs(r1 * r2));
        }
    }
    std::set<std::pair<int, int>> expected;
    for (int k = 11; k <= 14; ++k) {
        expected.insert({k, -1});
        expected.insert({-k, -1});
    }
    EXPECT_EQ(doubleRoots, expected);
    // These are 11², 12², 13² and 14².
    EXPECT_EQ(largeUnscaled, (std::set<int>{121, 144, 169, 196}));
}

TEST(FactorConsequences, ScaledConstantReachesButNeverPassesTwoHundred) {
    int largest = 0;
    for (const DrillProblem& problem : AcceptedProblems(DrillMode::kScaledFactor)) {
        largest = std::max(largest, std::abs(Question(problem).c));
    }
    // The largest |c| must equal 200, not merely stay at or under it.
    EXPECT_EQ(largest, 200);
}

// Multipliers 2 and −2 let the same root pairs through, so among accepted problems the three
// draws that give 2 show up as three times as many problems as the one draw of −2.
TEST(FactorConsequences, ScaledMultiplierTwoIsThreeTimesAsLikely) {
    std::map<int, int> accepted;
    for (const DrillProblem& problem : AcceptedProblems(DrillMode::kScaledFactor)) {
        ++accepted[Question(problem).m];
    }
    std::set<int> multipliers;
    for (const auto& [m, count] : accepted) {
        multipliers.insert(m);
    }
    EXPECT_EQ(multipliers, kMultipliers);
    // Nonzero so the threefold equality below cannot hold as 0 = 0.
    EXPECT_GT(accepted[-2], 0);
    EXPECT_EQ(accepted[2], 3 * accepted[-2]);
}

}  // namespace
}  // namespace kalvenor
