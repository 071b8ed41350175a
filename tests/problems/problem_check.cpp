/*
 * Judges a generated problem by reading its texts back into numbers rather than comparing strings.
 * Both checks first reject characters outside the drill's set. They then read the question as m,
 * b, c and the answer as roots, and test the roots against the equation through the sum and
 * product of roots. Only after that are the coefficients compared with those expected from the
 * draw. Each failure carries a message naming the text at fault.
 */
#include "problem_check.h"

#include <string_view>

#include "drill_rules.h"
#include "drill_text_reader.h"

namespace kalvenor {
namespace {

// An integer answer uses spaces and commas between its roots; the question may hold neither.
testing::AssertionResult HasDrillCharacters(const DrillProblem& problem) {
    if (!UsesOnlyDrillCharacters(problem.question) ||
        std::string_view(problem.question).find_first_of(" ,") != std::string_view::npos) {
        return testing::AssertionFailure() << "stray characters in question " << problem.question;
    }
    if (!UsesOnlyDrillCharacters(problem.answer)) {
        return testing::AssertionFailure() << "stray characters in answer " << problem.answer;
    }
    return testing::AssertionSuccess();
}

// Reports all three coefficients read against all three expected, so one message shows which
// differ.
testing::AssertionResult HasCoefficients(const QuestionNumbers& equation, int m, int b, int c) {
    if (equation.m != m || equation.b != b || equation.c != c) {
        return testing::AssertionFailure()
               << "read m, b, c = " << equation.m << ", " << equation.b << ", " << equation.c
               << " instead of " << m << ", " << b << ", " << c;
    }
    return testing::AssertionSuccess();
}

}  // namespace

testing::AssertionResult IsRightIntegerProblem(const DrillProblem& problem, int m, int r1, int r2) {
    // The character check comes first so stray characters are reported as such and not as an
    // unreadable problem.
    if (auto characters = HasDrillCharacters(problem); !characters) {
        return characters;
    }
    const auto equation = ReadQuestion(problem.question);
    const auto roots = ReadIntegerAnswer(problem.answer);
    if (!equation || !roots) {
        return testing::AssertionFailure()
               << "unreadable problem " << problem.question << " / " << problem.answer;
    }
    // Order matters: r1 must be written first, so a swapped answer fails.
    if (roots->r1 != r1 || roots->r2 != r2) {
        return testing::AssertionFailure() << problem.answer << " does not show the drawn roots";
    }
    // readM keeps the coefficient read from the text apart from the expected m passed in.
    const auto [readM, b, c] = *equation;
    for (int r : {r1, r2}) {
        // Each root substituted into m·r² + b·r + c must give exactly zero; int arithmetic leaves
        // no rounding to allow for.
        if (readM * r * r + b * r + c != 0) {
            return testing::AssertionFailure() << r << " does not solve " << problem.question;
        }
    }
    // Both roots solving it is not enough for a double root shown twice: the sum and product of
    // the roots must match too.
    if (readM * (r1 + r2) != -b || readM * r1 * r2 != c) {
        return testing::AssertionFailure()
               << problem.answer << " are not both roots of " << problem.question;
    }
    // Expected coefficients from the roots: m = 1, r1 = 3, r2 = −5 gives b = 2, c = −15, the
    // χ2＋2χ－15＝0 of mode 1.
    return HasCoefficients(*equation, m, -m * (r1 + r2), m * r1 * r2);
}

testing::AssertionResult IsRightSurdProblem(const DrillProblem& problem, int m, int b, int c) {
    if (auto characters = HasDrillCharacters(problem); !characters) {
        return characters;
    }
    const auto equation = ReadQuestion(problem.question);
    const auto roots = ReadSurdAnswer(problem.answer);
    if (!equation || !roots) {
        return testing::AssertionFailure()
               << "unreadable problem " << problem.question << " / " << problem.answer;
    }
    const auto [p, q, s] = *roots;
    // Lowest terms means s square-free and between 2 and 50, with q at least 1 since the ± already
    // carries the sign.
    if (s < 2 || s > 50 || !IsSquareFree(s) || q < 1) {
        return testing::AssertionFailure() << problem.answer << " is not p ± q√s in lowest terms";
    }
    // The roots p ± q√s have sum 2p and product p² − q²s.
    if (-equation->b != 2 * p * equation->m || equation->c != equation->m * (p * p - q * q * s)) {
        return testing::AssertionFailure()
               << problem.answer << " are not the roots of " << problem.question;
    }
    // b and c are the coefficients before scaling: m = 3, b = 0, c = −12 expects 3χ2－36＝0.
    return HasCoefficients(*equation, m, m * b, m * c);
}

}  // namespace kalvenor
