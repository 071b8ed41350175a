/*
 * Enumerates every draw of the chapter's kinds 5 to 8 through EveryDraw and each kind's attempt
 * function. Each accepted draw is drawn again through DrawnProblem, and its rendered texts are
 * checked with the exact arithmetic of exact_reader. CheckProblem gathers the per-problem checks:
 * RootsAreTheAnswers compares the stored exact roots with what the answer text reads as, and
 * TextbookNumbers bounds the printed numbers. EveryAccepted ties these together and returns the
 * accepted equations. Three tests compare those equations with a set enumerated here from the
 * kind's stated conditions, and the fourth checks the shapes of the questions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "chapter_draws.h"
#include "chapter_kinds.h"
#include "exact_reader.h"
#include "kinds.h"
#include "sheet_problem.h"
#include "sheet_text_reader.h"
#include "steps_check.h"
#include "text_writer.h"

namespace kalvenor::sheets {
namespace {

// Every draw of each of the chapter's kinds, through the sheet's own drawing, checked by exact
// arithmetic on the texts read back: the answer solves the printed equation and is finished, the
// steps hold, the problem's exact roots are the answer's, and the numbers stay a textbook's. Where
// the set can be stated apart from the generator, it is enumerated here on its own and compared.

bool SquareFree(std::int64_t n) {
    // Trial division by squares up to √n: 12 fails at f = 2 because 4 divides it, while 1 and
    // every prime pass because no square divides them.
    for (std::int64_t f = 2; f * f <= n; ++f) {
        if (n % (f * f) == 0) {
            return false;
        }
    }
    return true;
}

// Divides each square factor out as often as it goes: 72 becomes 18 at f = 2, then 2 at f = 3, so
// 2 is returned.
std::int64_t SquareFreePart(std::int64_t n) {
    for (std::int64_t f = 2; f * f <= n; ++f) {
        while (n % (f * f) == 0) {
            n /= f * f;
        }
    }
    return n;
}

testing::AssertionResult RootsAreTheAnswers(const SheetProblem& problem) {
    const std::string answer = MathLineText(problem.answer);
    Values roots;
    for (const ExactRoot& root : problem.roots) {
        // With q = 0 the inner gcd is |p|, so for a rational root this reduces to gcd(p, r) = 1.
        const bool lowest = root.r > 0 && std::gcd(std::gcd(root.p, root.q), root.r) == 1;
        // A whole or fractional root must carry s = 1, and a surd root needs a square-free
        // radicand of at least 2, the same form Real keeps, so the exact comparison below is
        // between canonical values.
        const bool radicand = root.q == 0 ? root.s == 1 : root.s >= 2 && SquareFree(root.s);
        if (!lowest || !radicand) {
            return testing::AssertionFailure() << "root not in lowest terms for " << answer;
        }
        roots.push_back(FromRoot(root));
    }
    // Doubles give the numeric order, and the roots must rise strictly, so a double root stored
    // twice fails here.
    std::vector<double> approximately;
    for (const ExactRoot& root : problem.roots) {
        approximately.push_back((root.p + root.q * std::sqrt(double(root.s))) / root.r);
    }
    if (!std::is_sorted(approximately.begin(), approximately.end()) ||
        std::adjacent_find(approximately.begin(), approximately.end()) != approximately.end()) {
        return testing::AssertionFailure() << "roots not ascending once each for " << answer;
    }
    std::sort(roots.begin(), roots.end());
    // The answer text is read from its fifth character on; a single value or a ± expression is
    // compared as read.
    const auto answered = ReadValues(answer.substr(4));
    Values listed;
    // A list answer such as "a, b" is read in two pieces: the values before the comma, then the
    // first value after it, all sorted together.
    if (const std::size_t comma = answer.find(", "); comma != std::string::npos) {
        listed = *ReadValues(answer.substr(4, comma - 4));
        listed.push_back((*ReadValues(answer.substr(comma + 2)))[0]);
        std::sort(listed.begin(), listed.end());
    }
    // An unreadable answer becomes an empty list, so it matches only a problem with no roots.
    if (roots != (listed.empty() ? answered.value_or(Values{}) : listed)) {
        return testing::AssertionFailure() << "the exact roots are not " << answer;
    }
    return testing::AssertionSuccess();
}

// Numbers that multiply x, or are added to it in a bracket, at most 30; any other at most 200.
testing::AssertionResult TextbookNumbers(const std::string& question) {
    // Each run of digits is read as one number; a minus sign is not part of it, so only magnitudes
    // are bounded.
    for (std::size_t at = 0; at < question.size();) {
        if (question[at] < '0' || question[at] > '9') {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < question.size() && question[end] >= '0' && question[end] <= '9') {
            ++end;
        }
        const int value = std::stoi(question.substr(at, end - at));
        // A number directly before x or a bracket is a coefficient. In "3(x + 40)" the 3 is a
        // coefficient and 40 counts as a shift, so 40 fails the limit of 30.
        const bool coefficient =
            end < question.size() && (question[end] == 'x' || question[end] == '(');
        const bool shift = at >= 5 && question.compare(at - 5, 5, "(x + ") == 0;
        // U+2212 takes three bytes in UTF-8, so "(x − " is seven bytes where "(x + " is five.
        const bool shiftMinus = at >= 7 && question.compare(at - 7, 7, "(x − ") == 0;
        if (value > 200 || ((coefficient || shift || shiftMinus) && value > 30)) {
            return testing::AssertionFailure() << question << " has " << value;
        }
        at = end;
    }
    return testing::AssertionSuccess();
}

void CheckProblem(const SheetProblem& problem, int kind) {
    const std::string question = MathLineText(problem.question);
    const std::string answer = MathLineText(problem.answer);
    std::vector<std::string> steps;
    for (const MathLine& step : problem.steps) {
        steps.push_back(MathLineText(step));
    }
    EXPECT_EQ(problem.kind, kind);
    EXPECT_TRUE(SolvesPrinted(question, answer));
    EXPECT_TRUE(IsFinishedAnswer(answer, true));
    EXPECT_TRUE(AreRightSteps(question, answer, steps));
    EXPECT_TRUE(RootsAreTheAnswers(problem));
    EXPECT_TRUE(TextbookNumbers(question));
    // These bounds apply to the stored exact roots themselves, not to the printed answer.
    for (const ExactRoot& root : problem.roots) {
        EXPECT_LE(root.r, 18) << answer;
        EXPECT_LE(root.s, 200) << answer;
    }
}

// Every accepted draw made into its problem and checked; the accepted equations, each from one
// draw only, so that drawing again on a rejection makes them all equally likely.
template <std::size_t N, class Attempt>
auto EveryAccepted(int kind, const Draws<N>& spans, Attempt attempt) {
    using Equation = std::decay_t<decltype(*attempt(Draws<N>{}))>;
    // Equation is whatever the attempt's optional-like result holds, so one routine serves each
    // kind's equation type.
    std::vector<Equation> accepted;
    std::set<std::string> questions;
    // Draws come in EveryDraw's order, last draw fastest, and the same draws go to DrawnProblem,
    // which records a failure when the kind takes a different number of draws.
    for (const Draws<N>& draws : EveryDraw(spans)) {
        if (const auto equation = attempt(draws)) {
            accepted.push_back(*equation);
            const SheetProblem problem = DrawnProblem(kind, spans, draws);
            CheckProblem(problem, kind);
            // Two accepted draws printing the same question would make that equation twice as
            // likely; the set catches it.
            EXPECT_TRUE(questions.insert(MathLineText(problem.question)).second)
                << "twice: " << MathLineText(problem.question);
        }
    }
    std::cout << "kind " << kind << ": " << accepted.size() << " equations\n";
    return accepted;
}

TEST(ChapterKindsTest, SquareRoots) {
    const auto accepted = EveryAccepted(5, kSquareRootSpans, SquareRootAttempt);
    std::vector<SquareRootEquation> expected;
    // Unshifted equations are kept when the square-free part of ac is at most 60. For a = 9, c =
    // 60, ac = 540 = 36 × 15 gives 15, so it is kept; for a = 7, c = 59, 413 is square-free and
    // dropped.
    for (int a = 1; a <= 9; ++a) {
        for (int c = 1; c <= 60; ++c) {
            if (SquareFreePart(a * c) <= 60) {
                expected.push_back({false, a, c, 0, 0});
            }
        }
    }
    for (int p = -8; p <= 8; ++p) {
        // The p != 0 condition empties the inner loop for p = 0, so shifted equations have p from
        // −8 to 8 without 0.
        for (int q = 1; q <= 60 && p != 0; ++q) {
            expected.push_back({true, 0, 0, p, q});
        }
    }
    const auto key = [](const SquareRootEquation& e) {
        return std::tuple(e.shifted, e.a, e.c, e.p, e.q);
    };
    std::set<std::tuple<bool, int, int, int, int>> got;
    std::set<std::tuple<bool, int, int, int, int>> want;
    for (const auto& e : accepted) {
        got.insert(key(e));
    }
    for (const auto& e : expected) {
        want.insert(key(e));
    }
    // A set smaller than the list means one equation was accepted from two draws.
    EXPECT_EQ(got.size(), accepted.size());
    EXPECT_EQ(got, want);
}

std::set<std::tuple<int, int, int>> Keys(const std::vector<GeneralEquation>& equations) {
    std::set<std::tuple<int, int, int>> keys;
    for (const GeneralEquation& e : equations) {
        keys.insert({e.a, e.b, e.c});
    }
    return keys;
}

TEST(ChapterKindsTest, Formula) {
    const auto accepted = EveryAccepted(6, kFormulaSpans, FormulaAttempt);
    std::set<std::tuple<int, int, int>> want;
    for (int a = 1; a <= 8; ++a) {
        for (int b = -15; b <= 15; ++b) {
            for (int c = -15; c <= 15; ++c) {
                const int d = b * b - 4 * a * c;
                // The rounded root is used only to test whether d is a perfect square; max keeps
                // sqrt off a negative d.
                const int root = static_cast<int>(std::lround(std::sqrt(std::max(d, 0))));
                // Rejected: a zero b or c, a discriminant not positive or a perfect square, a
                // common factor of a, b, c, an even b with a = 1, or a square-free part of d over
                // 200. For a = 2, b = 5, c = 1, d = 17 is kept; a = 1, b = 4, c = 1 is rejected by
                // its even b.
                if (b == 0 || c == 0 || d <= 0 || root * root == d ||
                    std::gcd(std::gcd(a, b), c) != 1 || (a == 1 && b % 2 == 0) ||
                    SquareFreePart(d) > 200) {
                    continue;
                }
                want.insert({a, b, c});
            }
        }
    }
    EXPECT_EQ(Keys(accepted).size(), accepted.size());
    EXPECT_EQ(Keys(accepted), want);
}

TEST(ChapterKindsTest, FractionRoots) {
    const auto accepted = EveryAccepted(7, kFractionRootSpans, FractionRootAttempt);
    std::set<std::tuple<int, int, int>> want;
    for (int a = 2; a <= 30; ++a) {
        for (int b = -30; b <= 30; ++b) {
            for (int c = -81; c <= 81; ++c) {
                const int d = b * b - 4 * a * c;
                const int root = static_cast<int>(std::lround(std::sqrt(std::max(d, 0))));
                // Here the discriminant must be a perfect square, so both roots are rational.
                if (b == 0 || d < 0 || root * root != d || std::gcd(std::gcd(a, b), c) != 1) {
                    continue;
                }
                // Each root u/v in lowest terms: 1 ≤ |u| ≤ 9, v ≤ 6; one of them not whole.
                bool small = true;
                bool whole = true;
                // Each root (−b ± √d)/(2a) is reduced by a non-negative gcd, so v stays positive.
                // For 6x² − 5x + 1, d = 1 and the roots are 4/12 = 1/3 and 6/12 = 1/2: both small,
                // neither whole, so it is wanted.
                for (int sign : {-1, 1}) {
                    const int n = -b + sign * root;
                    const int g = std::gcd(n, 2 * a);
                    const int u = n / g;
                    const int v = 2 * a / g;
                    // u ≠ 0 excludes a zero root, which c = 0 would give.
                    small = small && u != 0 && std::abs(u) <= 9 && v <= 6;
                    whole = whole && v == 1;
                }
                if (small && !whole) {
                    want.insert({a, b, c});
                }
            }
        }
    }
    EXPECT_EQ(Keys(accepted).size(), accepted.size());
    EXPECT_EQ(Keys(accepted), want);
}

TEST(ChapterKindsTest, ToArrange) {
    const auto accepted = EveryAccepted(8, kArrangedSpans, ArrangedAttempt);
    std::set<ArrangedForm> forms;
    for (const ArrangedEquation& equation : accepted) {
        forms.insert(equation.form);
        SheetProblem problem = ArrangedProblem(8, equation);
        const std::string question = MathLineText(problem.question);
        // Never already in the standard form, nor a product equal to 0.
        EXPECT_FALSE(ReadEquation(question)) << question;
        EXPECT_FALSE(question.ends_with(" = 0")) << question;
    }
    // All six arranged forms must occur among the accepted equations.
    EXPECT_EQ(forms.size(), 6u);
}

}  // namespace
}  // namespace kalvenor::sheets
