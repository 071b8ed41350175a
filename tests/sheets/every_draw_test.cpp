/*
 * Runs each drill mode's attempts from EveryAttempt and replays every attempt accepted at once
 * into the sheet's kind through scripted units. The resulting sheet problem is compared with the
 * window's problem for the same draws. ScriptAttempt turns the drawn values back into the units
 * the sheet's draw consumes. QuestionsAlike and AnswersAlike compare the two renderings through
 * their own readers, and the remaining checks work exactly on the sheet's text alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drill_enumeration.h"
#include "drill_text_reader.h"
#include "exact_reader.h"
#include "kinds.h"
#include "scripted_units.h"
#include "sheet_text_reader.h"
#include "steps_check.h"
#include "text_writer.h"

namespace kalvenor::sheets {
namespace {

// Every accepted draw of every kind, made into the sheet's problem by the sheet's own drawing, and
// checked against the mathematics and against the window's problem for the same draw.

ScriptedUnits ScriptAttempt(DrillMode mode, const AttemptDraws& draws) {
    // Factor modes script roots and the other modes coefficients; scaled modes append a multiplier
    // unit after the first and second draws.
    const bool roots = mode == DrillMode::kFactor || mode == DrillMode::kScaledFactor;
    const bool scaled = mode == DrillMode::kScaledFactor || mode == DrillMode::kScaledSurd;
    ScriptedUnits units;
    units.Append(roots ? RootUnit(draws.first) : CoefficientUnit(draws.first));
    units.Append(roots ? RootUnit(draws.second) : CoefficientUnit(draws.second));
    if (scaled) {
        units.Append(MultiplierUnit(draws.multiplier));
    }
    return units;
}

std::vector<std::string> StepTexts(const SheetProblem& problem) {
    std::vector<std::string> texts;
    for (const MathLine& step : problem.steps) {
        texts.push_back(MathLineText(step));
    }
    return texts;
}

// The window's answer as the sheet would write it: whole roots ascending and a double root once.
testing::AssertionResult AnswersAlike(const DrillProblem& window, const std::string& sheetAnswer) {
    // The window may give a repeated root twice; sorting and unique bring it to the sheet's form,
    // so 3 and 3 become the single root 3.
    if (const auto windowRoots = kalvenor::ReadIntegerAnswer(window.answer)) {
        std::vector<int> roots = {windowRoots->r1, windowRoots->r2};
        std::sort(roots.begin(), roots.end());
        roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
        if (ReadIntegerRoots(sheetAnswer) == roots) {
            return testing::AssertionSuccess();
        }
    } else if (const auto windowSurd = kalvenor::ReadSurdAnswer(window.answer)) {
        // Otherwise the window's answer is compared as a surd, field by field with p, q and s.
        if (ReadSurdRoots(sheetAnswer) == Surd{windowSurd->p, windowSurd->q, windowSurd->s}) {
            return testing::AssertionSuccess();
        }
    }
    // A window answer that neither reader accepts always fails.
    return testing::AssertionFailure() << sheetAnswer << " is not the window's " << window.answer;
}

testing::AssertionResult QuestionsAlike(const DrillProblem& window,
                                        const std::string& sheetQuestion) {
    const auto windowNumbers = kalvenor::ReadQuestion(window.question);
    const auto sheetNumbers = ReadEquation(sheetQuestion);
    // Both questions must read, and the window's m, b, c must equal the sheet's Quadratic in that
    // order.
    if (!windowNumbers || !sheetNumbers ||
        *sheetNumbers != Quadratic{windowNumbers->m, windowNumbers->b, windowNumbers->c}) {
        return testing::AssertionFailure()
               << sheetQuestion << " is not the window's " << window.question;
    }
    return testing::AssertionSuccess();
}

class EveryDrawTest : public testing::TestWithParam<DrillMode> {};

TEST_P(EveryDrawTest, ProblemStepsAndAnswerAreRightAndMatchTheWindow) {
    const DrillMode mode = GetParam();
    int accepted = 0;
    for (const AttemptOutcome& outcome : EveryAttempt(mode)) {
        // Draws rejected at first are skipped; only these have a window problem to match.
        if (!outcome.acceptedAtOnce) {
            continue;
        }
        ++accepted;
        ScriptedUnits units = ScriptAttempt(mode, outcome.draws);
        const SheetProblem problem = FindKind(static_cast<int>(mode))->draw(units);
        // The sheet's draw must consume exactly the scripted units; a different count means it
        // draws differently from the window.
        ASSERT_EQ(units.Taken(), units.Size());
        const std::string question = MathLineText(problem.question);
        const std::string answer = MathLineText(problem.answer);
        EXPECT_TRUE(QuestionsAlike(outcome.problem, question));
        EXPECT_TRUE(AnswersAlike(outcome.problem, answer));
        EXPECT_TRUE(SolvesEquation(question, answer));
        EXPECT_TRUE(AreRightSteps(question, answer, StepTexts(problem)));
        EXPECT_EQ(problem.kind, static_cast<int>(mode));
        // The exact roots a checker gets with the problem are the equation's, each once.
        const auto polynomial = ReadPrintedEquation(question);
        ASSERT_TRUE(polynomial) << question;
        for (const ExactRoot& root : problem.roots) {
            EXPECT_TRUE(IsRoot(*polynomial, FromRoot(root))) << question;
        }
        // RootsOf lists a double root once, so a problem storing it twice fails this count.
        EXPECT_EQ(problem.roots.size(), RootsOf(*polynomial)->size()) << question;
    }
    // Keeps a mode with no accepted attempts from passing with no checks run.
    EXPECT_GT(accepted, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryDrawTest,
                         testing::Values(DrillMode::kFactor, DrillMode::kSurd,
                                         DrillMode::kScaledFactor, DrillMode::kScaledSurd),
                         [](const testing::TestParamInfo<DrillMode>& info) {
                             // Each instance is named by the mode's integer value.
                             return "mode" + std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
}  // namespace kalvenor::sheets
