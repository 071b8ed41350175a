/*
 * Builds every distinct equation for each kind from 1 to 8 and passes each one through Judge with
 * its exact roots. Drill kinds 1 to 4 come from EveryAttempt. Only attempts accepted at once are
 * kept, and duplicates are dropped. Kinds 5 to 8 come from the chapter sheets' problem list. Each
 * equation's answer line comes from the sheet code, and its other spellings are built here by the
 * text helpers. Those helpers write signs with the Unicode minus, as the sheets do.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "answer_check.h"
#include "chapter_draws.h"
#include "drill_enumeration.h"
#include "drill_rules.h"
#include "sheet_problem.h"
#include "surd_drill.h"
#include "text_writer.h"

namespace kalvenor::answers {
namespace {

// Over every equation each kind can set: the sheet's own answer and other correct spellings of it
// are judged correct, and the answer with both signs flipped is judged wrong.

std::string Signed(std::int64_t value) {
    // Negatives use the Unicode minus rather than an ASCII hyphen, so −3 comes out as "−3" and 3
    // as "3".
    return value < 0 ? "−" + std::to_string(-value) : std::to_string(value);
}

// q√s with q of 1 left out.
std::string RootTerm(std::int64_t q, std::int64_t s) {
    // For q = 2, s = 3 this gives "2√3"; for q = 1 just "√3".
    return (q == 1 ? std::string() : std::to_string(q)) + "√" + std::to_string(s);
}

// p + q√s written out, the root first when `rootFirst`: "−2 + √3", "√3 − 2", "−√14".
std::string WrittenOut(int p, int q, int s, bool rootFirst) {
    // The root keeps its own sign only when it leads; when the number leads, that sign becomes the
    // joining operator. For p = 3, q = −2, s = 5 the root-first form is "−2√5 + 3" and the
    // number-first form is "3 − 2√5".
    const std::string root = (q < 0 ? "−" : "") + RootTerm(q < 0 ? -q : q, s);
    if (p == 0) {
        return root;
    }
    if (rootFirst) {
        return root + (p < 0 ? " − " : " + ") + std::to_string(p < 0 ? -p : p);
    }
    return Signed(p) + (q < 0 ? " − " : " + ") + RootTerm(q < 0 ? -q : q, s);
}

// Over r, bracketed when a sum; nothing when r is 1.
std::string Over(const std::string& numerator, bool sum, std::int64_t r) {
    // With r = 1 even a sum stays unbracketed; "3 + √5" over 2 becomes "(3 + √5)/2".
    if (r == 1) {
        return numerator;
    }
    return (sum ? "(" + numerator + ")" : numerator) + "/" + std::to_string(r);
}

// One root as a student writes it: 3, −5/4, √6/3, −2√3, 3 + √5, (−5 − √17)/4.
std::string RootText(const ExactRoot& x) {
    // Reads x as (p + q√s)/r. A lone rational or lone surd term is written unsigned over r, with
    // its minus in front of the whole fraction; only a real sum is bracketed, keeping its signs
    // inside.
    if (x.q == 0) {
        return (x.p < 0 ? "−" : "") + Over(std::to_string(x.p < 0 ? -x.p : x.p), false, x.r);
    }
    const std::string root = RootTerm(x.q < 0 ? -x.q : x.q, x.s);
    if (x.p == 0) {
        return (x.q < 0 ? "−" : "") + Over(root, false, x.r);
    }
    return Over(Signed(x.p) + (x.q < 0 ? " − " : " + ") + root, true, x.r);
}

// Both p and q change sign while s and r stay, so (3 + √5)/2 becomes (−3 − √5)/2.
ExactRoot Negated(const ExactRoot& x) {
    return {-x.p, -x.q, x.s, x.r};
}

// The roots as a list, or as one ± when they are p ± q√s over the same r.
std::string RootsText(const std::vector<ExactRoot>& roots) {
    // Needs at least one root. The ± form is used only for two surd roots with equal p and r and
    // opposite q, so (−5 + √17)/4 and (−5 − √17)/4 give "x = (−5 ± √17)/4"; anything else is
    // listed in order, separated by commas.
    if (roots.size() == 2 && roots[0].q != 0 && roots[0].p == roots[1].p &&
        roots[0].q == -roots[1].q && roots[0].r == roots[1].r) {
        const std::string root = RootTerm(roots[0].q < 0 ? -roots[0].q : roots[0].q, roots[0].s);
        if (roots[0].p == 0) {
            // With p = 0 there is nothing to bracket: √6/3 and −√6/3 give "x = ±√6/3".
            return "x = ±" + Over(root, false, roots[0].r);
        }
        return "x = " + Over(Signed(roots[0].p) + " ± " + root, true, roots[0].r);
    }
    std::string text = "x = " + RootText(roots[0]);
    for (std::size_t i = 1; i < roots.size(); ++i) {
        text += ", " + RootText(roots[i]);
    }
    return text;
}

// One equation to judge: its roots, the forms that must pass, and at most one form that must fail.
struct Equation {
    // The kind number the equation came from, handed back to the sheet builders as their mode.
    int mode;
    std::vector<ExactRoot> roots;
    std::string textbook;                 // the sheet's answer line
    std::vector<std::string> otherForms;  // correct all the same
    std::string flipped;                  // both signs changed; empty when that is the same pair
};

// Roots are ordered before deduplicating, so draws (3, −2) and (−2, 3) with the same multiplier
// share the key (−2, 3, m) and give one equation.
std::vector<Equation> FactorEquations(DrillMode mode) {
    std::set<std::tuple<int, int, int>> seen;
    std::vector<Equation> equations;
    for (const AttemptOutcome& outcome : EveryAttempt(mode)) {
        if (!outcome.acceptedAtOnce) {
            continue;
        }
        // Plain factoring has no multiplier; the scaled kind uses the shown one, which also goes
        // into FactorProblem and the key.
        const int m = mode == DrillMode::kFactor ? 1 : ShownMultiplier(outcome.draws.multiplier);
        const int low = std::min(outcome.draws.first, outcome.draws.second);
        const int high = std::max(outcome.draws.first, outcome.draws.second);
        if (!seen.insert({low, high, m}).second) {
            continue;
        }
        Equation e{static_cast<int>(mode), {}, {}, {}, {}};
        // The answer line is built from the draws in their drawn order, through the sheet code
        // that prints worksheets.
        e.textbook = sheets::MathLineText(
            sheets::FactorProblem(e.mode, FactorRoots{outcome.draws.first, outcome.draws.second, m})
                .answer);
        // A double root must also pass as a bare value, as "x=" without spaces, and with the
        // full-width "ｘ＝".
        if (low == high) {
            e.roots = {{low}};
            e.otherForms = {Signed(low), "x=" + Signed(low), "ｘ＝" + Signed(low)};
            e.flipped = "x = " + Signed(-low);
        } else {
            e.roots = {{low}, {high}};
            e.otherForms = {"x = " + Signed(high) + ", " + Signed(low),
                            low == -high ? "x = ±" + std::to_string(high)
                                         : Signed(low) + " または " + Signed(high),
                            "x = " + Signed(low) + ", x = " + Signed(high)};
            // Opposite roots such as −3 and 3 flip onto themselves, so no wrong form is made; −2
            // and 3 give "x = −3, 2".
            if (low != -high) {
                e.flipped = "x = " + Signed(-high) + ", " + Signed(-low);
            }
        }
        equations.push_back(std::move(e));
    }
    return equations;
}

// SurdAttempt turns two draws into b, c and roots p ± q√s over 1; keying on (b, c, m) counts draws
// that make the same equation once.
std::vector<Equation> SurdEquations(DrillMode mode) {
    std::set<std::tuple<int, int, int>> seen;
    std::vector<Equation> equations;
    for (const AttemptOutcome& outcome : EveryAttempt(mode)) {
        if (!outcome.acceptedAtOnce) {
            continue;
        }
        const int m = mode == DrillMode::kSurd ? 1 : ShownMultiplier(outcome.draws.multiplier);
        const auto equation = SurdAttempt(outcome.draws.first, outcome.draws.second);
        // ADD_FAILURE records the failure and lets the loop carry on.
        if (!equation) {
            ADD_FAILURE() << "an accepted attempt with no equation";
            continue;
        }
        if (!seen.insert({equation->b, equation->c, m}).second) {
            continue;
        }
        const auto [b, c, p, q, s] = *equation;
        Equation e{static_cast<int>(mode), {{p, q, s, 1}, {p, -q, s, 1}}, {}, {}, {}};
        e.textbook = sheets::MathLineText(sheets::SurdProblem(e.mode, *equation, m).answer);
        // For p = 3, q = 1, s = 5 these are "x = −√5 + 3, √5 + 3", "x = 3 + √5, 3 − √5" and "x = 3
        // − √5 または x = 3 + √5".
        e.otherForms = {
            "x = " + WrittenOut(p, -q, s, true) + ", " + WrittenOut(p, q, s, true),
            "x = " + WrittenOut(p, q, s, false) + ", " + WrittenOut(p, -q, s, false),
            "x = " + WrittenOut(p, -q, s, false) + " または x = " + WrittenOut(p, q, s, false),
        };
        // With p = 0 the roots ±q√s flip onto themselves; otherwise p = 3, q = 1, s = 5 gives "x =
        // −3 ± √5".
        if (p != 0) {
            e.flipped = "x = " + Signed(-p) + " ± " + RootTerm(q, s);
        }
        equations.push_back(std::move(e));
    }
    return equations;
}

// The chapter's kinds, as their sheets enumerate them: the textbook answer is the sheet's, and the
// other forms are written here from the problem's exact roots.
std::vector<Equation> ChapterEquations(int kind) {
    std::vector<Equation> equations;
    for (const sheets::SheetProblem& problem : sheets::EveryChapterProblem(kind)) {
        const std::vector<ExactRoot>& roots = problem.roots;
        Equation e{kind, roots, sheets::MathLineText(problem.answer), {}, {}};
        // Past the single-root case, only roots[0] and roots[1] are written, in the problem's
        // order.
        if (roots.size() == 1) {
            const std::string root = RootText(roots[0]);
            e.otherForms = {root, "x=" + root, "ｘ＝" + root};
        } else {
            const std::string low = RootText(roots[0]);
            const std::string high = RootText(roots[1]);
            e.otherForms = {"x = " + high + ", " + low, low + " または " + high,
                            "x = " + low + ", x = " + high};
        }
        // Negates every root and reverses the list, so roots 3 and −5/4 give "x = 5/4, −3".
        std::vector<ExactRoot> flipped;
        for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
            flipped.push_back(Negated(*root));
        }
        // When negation maps the roots onto the same set, as with ±√3, no wrong form is tested.
        if (!std::is_permutation(flipped.begin(), flipped.end(), roots.begin(), roots.end())) {
            e.flipped = RootsText(flipped);
        }
        equations.push_back(std::move(e));
    }
    return equations;
}

// Kinds 1 to 4 are cast straight to DrillMode; kinds 5 and up belong to the chapter sheets.
std::vector<Equation> EquationsOfKind(int kind) {
    if (kind >= 5) {
        return ChapterEquations(kind);
    }
    const auto mode = static_cast<DrillMode>(kind);
    // Every drill mode other than the two factoring ones is taken as a surd mode.
    const bool factor = mode == DrillMode::kFactor || mode == DrillMode::kScaledFactor;
    return factor ? FactorEquations(mode) : SurdEquations(mode);
}

class EveryEquationTest : public testing::TestWithParam<int> {};

TEST_P(EveryEquationTest, TextbookAndOtherRightFormsAreCorrectFlippedSignsAreWrong) {
    const std::vector<Equation> equations = EquationsOfKind(GetParam());
    // An empty list would let every check pass without testing anything, so it stops the test.
    ASSERT_FALSE(equations.empty());
    // The count goes into the test report and to standard output, so a shrinking enumeration is
    // visible.
    RecordProperty("equations", static_cast<int>(equations.size()));
    std::cout << "kind " << GetParam() << ": " << equations.size() << " equations\n";
    for (const Equation& e : equations) {
        SCOPED_TRACE(e.textbook);
        // The second Judge call sits in the failure message, which gtest evaluates only when the
        // check fails.
        EXPECT_EQ(Judge(e.textbook, e.roots).kind, Verdict::Kind::Correct)
            << Judge(e.textbook, e.roots).reason;
        for (const std::string& form : e.otherForms) {
            const Verdict verdict = Judge(form, e.roots);
            EXPECT_EQ(verdict.kind, Verdict::Kind::Correct) << form << ": " << verdict.reason;
        }
        // The flipped form must fail for the sign-reversal reason itself, not for some other one.
        if (!e.flipped.empty()) {
            const Verdict verdict = Judge(e.flipped, e.roots);
            EXPECT_EQ(verdict.kind, Verdict::Kind::Wrong) << e.flipped;
            EXPECT_EQ(verdict.reason, "解の符号が逆になっています。") << e.flipped;
        }
    }
}

// Range is half-open, so this covers kinds 1 through 8.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryEquationTest, testing::Range(1, 9));

}  // namespace
}  // namespace kalvenor::answers
