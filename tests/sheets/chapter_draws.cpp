/*
 * Lists every problem that chapter kinds 5 to 8 can produce. EveryAccepted goes through each
 * combination of draws over a kind's spans and keeps those the kind's attempt function accepts.
 * DrawnProblem replays each kept combination as scripted units through the kind's own draw.
 */
#include "chapter_draws.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kinds.h"
#include "scripted_units.h"

namespace kalvenor::sheets {
namespace {

// EveryDraw supplies the combinations, and problems appear in the order it yields them.
template <std::size_t N, class Attempt>
std::vector<SheetProblem> EveryAccepted(int kind, const Draws<N>& spans, Attempt attempt) {
    std::vector<SheetProblem> problems;
    for (const Draws<N>& draws : EveryDraw(spans)) {
        if (attempt(draws)) {
            problems.push_back(DrawnProblem(kind, spans, draws));
        }
    }
    return problems;
}

}  // namespace

// Each draw becomes a unit for its span. The test then expects the kind to use up exactly the
// units supplied, and reports the kind number if it does not.
SheetProblem DrawnProblem(int kind, const std::vector<int>& spans, const std::vector<int>& draws) {
    ScriptedUnits units;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        units.Append(UnitForDraw(draws[i], spans[i], 0));
    }
    SheetProblem problem = FindKind(kind)->draw(units);
    EXPECT_EQ(units.Taken(), units.Size()) << "kind " << kind;
    return problem;
}

std::vector<SheetProblem> EveryChapterProblem(int kind) {
    switch (kind) {
        case 5:
            return EveryAccepted(kind, kSquareRootSpans, SquareRootAttempt);
        case 6:
            return EveryAccepted(kind, kFormulaSpans, FormulaAttempt);
        case 7:
            return EveryAccepted(kind, kFractionRootSpans, FractionRootAttempt);
        case 8:
            return EveryAccepted(kind, kArrangedSpans, ArrangedAttempt);
        // Any kind outside 5 to 8 throws invalid_argument.
        default:
            throw std::invalid_argument("not one of the chapter's kinds");
    }
}

}  // namespace kalvenor::sheets
