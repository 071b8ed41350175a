#pragma once

#include <cstddef>
#include <vector>

#include "chapter_kinds.h"
#include "sheet_problem.h"

namespace kalvenor::sheets {

// Every draw of the chapter's kinds (5 to 8) through the sheet's own drawing: an attempt is a
// fixed number of draws, each from its span, so the whole set of equations is listed by trying
// every combination.

// Every combination of draws within the spans, the last draw changing fastest.
template <std::size_t N>
std::vector<Draws<N>> EveryDraw(const Draws<N>& spans) {
    std::vector<Draws<N>> all(1, Draws<N>{});
    for (std::size_t i = 0; i < N; ++i) {
        std::vector<Draws<N>> longer;
        for (const Draws<N>& draws : all) {
            for (int value = 0; value < spans[i]; ++value) {
                Draws<N> next = draws;
                next[i] = value;
                longer.push_back(next);
            }
        }
        all = std::move(longer);
    }
    return all;
}

// The problem the kind draws from exactly these draws; a failure is recorded when it takes any
// other number of draws.
SheetProblem DrawnProblem(int kind, const std::vector<int>& spans, const std::vector<int>& draws);

template <std::size_t N>
SheetProblem DrawnProblem(int kind, const Draws<N>& spans, const Draws<N>& draws) {
    return DrawnProblem(kind, std::vector<int>(spans.begin(), spans.end()),
                        std::vector<int>(draws.begin(), draws.end()));
}

// The problem of each draw the kind accepts at once, in the order of EveryDraw: each equation of
// the kind's set once. Kinds 5 to 8.
std::vector<SheetProblem> EveryChapterProblem(int kind);

}  // namespace kalvenor::sheets
