#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "answer_check.h"
#include "drill_enumeration.h"
#include "drill_rules.h"
#include "sheet_problem.h"
#include "surd_drill.h"
#include "text_writer.h"

namespace kalvenor::answers {
namespace {

// Over every equation each kind can set: the sheet's own answer and other correct spellings of it
// are judged correct, and the answer with both signs flipped is judged wrong.

std::string Signed(int value) {
    return value < 0 ? "−" + std::to_string(-value) : std::to_string(value);
}

// q√s with q of 1 left out.
std::string RootTerm(int q, int s) {
    return (q == 1 ? std::string() : std::to_string(q)) + "√" + std::to_string(s);
}

// p + q√s written out, the root first when `rootFirst`: "−2 + √3", "√3 − 2", "−√14".
std::string WrittenOut(int p, int q, int s, bool rootFirst) {
    const std::string root = (q < 0 ? "−" : "") + RootTerm(q < 0 ? -q : q, s);
    if (p == 0) {
        return root;
    }
    if (rootFirst) {
        return root + (p < 0 ? " − " : " + ") + std::to_string(p < 0 ? -p : p);
    }
    return Signed(p) + (q < 0 ? " − " : " + ") + RootTerm(q < 0 ? -q : q, s);
}

struct Equation {
    int mode;
    std::vector<ExactRoot> roots;
    std::string textbook;                 // the sheet's answer line
    std::vector<std::string> otherForms;  // correct all the same
    std::string flipped;                  // both signs changed; empty when that is the same pair
};

std::vector<Equation> FactorEquations(DrillMode mode) {
    std::set<std::tuple<int, int, int>> seen;
    std::vector<Equation> equations;
    for (const AttemptOutcome& outcome : EveryAttempt(mode)) {
        if (!outcome.acceptedAtOnce) {
            continue;
        }
        const int m = mode == DrillMode::kFactor ? 1 : ShownMultiplier(outcome.draws.multiplier);
        const int low = std::min(outcome.draws.first, outcome.draws.second);
        const int high = std::max(outcome.draws.first, outcome.draws.second);
        if (!seen.insert({low, high, m}).second) {
            continue;
        }
        Equation e{static_cast<int>(mode), {}, {}, {}, {}};
        e.textbook = sheets::MathLineText(
            sheets::FactorProblem(e.mode, FactorRoots{outcome.draws.first, outcome.draws.second, m})
                .answer);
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
            if (low != -high) {
                e.flipped = "x = " + Signed(-high) + ", " + Signed(-low);
            }
        }
        equations.push_back(std::move(e));
    }
    return equations;
}

std::vector<Equation> SurdEquations(DrillMode mode) {
    std::set<std::tuple<int, int, int>> seen;
    std::vector<Equation> equations;
    for (const AttemptOutcome& outcome : EveryAttempt(mode)) {
        if (!outcome.acceptedAtOnce) {
            continue;
        }
        const int m = mode == DrillMode::kSurd ? 1 : ShownMultiplier(outcome.draws.multiplier);
        const auto equation = SurdAttempt(outcome.draws.first, outcome.draws.second);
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
        e.otherForms = {
            "x = " + WrittenOut(p, -q, s, true) + ", " + WrittenOut(p, q, s, true),
            "x = " + WrittenOut(p, q, s, false) + ", " + WrittenOut(p, -q, s, false),
            "x = " + WrittenOut(p, -q, s, false) + " または x = " + WrittenOut(p, q, s, false),
        };
        if (p != 0) {
            e.flipped = "x = " + Signed(-p) + " ± " + RootTerm(q, s);
        }
        equations.push_back(std::move(e));
    }
    return equations;
}

class EveryEquationTest : public testing::TestWithParam<DrillMode> {};

TEST_P(EveryEquationTest, TextbookAndOtherRightFormsAreCorrectFlippedSignsAreWrong) {
    const DrillMode mode = GetParam();
    const bool factor = mode == DrillMode::kFactor || mode == DrillMode::kScaledFactor;
    const std::vector<Equation> equations = factor ? FactorEquations(mode) : SurdEquations(mode);
    ASSERT_FALSE(equations.empty());
    RecordProperty("equations", static_cast<int>(equations.size()));
    for (const Equation& e : equations) {
        SCOPED_TRACE(e.textbook);
        EXPECT_EQ(Judge(e.textbook, e.roots).kind, Verdict::Kind::Correct)
            << Judge(e.textbook, e.roots).reason;
        for (const std::string& form : e.otherForms) {
            const Verdict verdict = Judge(form, e.roots);
            EXPECT_EQ(verdict.kind, Verdict::Kind::Correct) << form << ": " << verdict.reason;
        }
        if (!e.flipped.empty()) {
            const Verdict verdict = Judge(e.flipped, e.roots);
            EXPECT_EQ(verdict.kind, Verdict::Kind::Wrong) << e.flipped;
            EXPECT_EQ(verdict.reason, "解の符号が逆になっています。") << e.flipped;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryEquationTest,
                         testing::Values(DrillMode::kFactor, DrillMode::kSurd,
                                         DrillMode::kScaledFactor, DrillMode::kScaledSurd));

}  // namespace
}  // namespace kalvenor::answers
