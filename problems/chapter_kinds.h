#pragma once

// The chapter's other kinds of equation, for the worksheets: each drawn uniformly from its own
// finite set. An attempt is a fixed number of whole numbers, each drawn as DrawInt(span, 0) with
// the spans below (all dividing the unit grid, so each value is exactly as likely as any other);
// the attempt function maps the draws one to one onto candidate equations and keeps those in the
// set. Drawing again until one is kept makes every equation of the set equally likely.
//
//   kind 5  square roots        3x² = 2  → x = ±√6/3      (x − 3)² = 5 → x = 3 ± √5
//                               4x² = 9  → x = ±3/2       (x + 2)² = 9 → x = −5, 1
//   kind 6  the formula         2x² + 5x + 1 = 0  → x = (−5 ± √17)/4
//                               3x² + 4x − 1 = 0  → x = (−2 ± √7)/3
//   kind 7  fraction roots      3x² − 5x + 2 = 0  → x = 2/3, 1
//                               4x² + 4x + 1 = 0  → x = −1/2
//   kind 8  to be arranged      x² = 5x + 14           (x − 1)(x + 4) = 6      x(x − 3) = 2x − 6
//                               2x² = 3(x + 1)         (x + 2)² = 3x + 10      x(6 − x) = 8

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "exact_root.h"
#include "random_source.h"

namespace kalvenor {

template <std::size_t N>
using Draws = std::array<int, N>;

template <std::size_t N>
constexpr bool SpansDivideTheGrid(const Draws<N>& spans) {
    for (int span : spans) {
        if (span <= 0 || RandomSource::kUnitGrid % static_cast<std::uint32_t>(span) != 0) {
            return false;
        }
    }
    return true;
}

// ax² + bx + c = 0
struct GeneralEquation {
    int a;
    int b;
    int c;

    friend bool operator==(const GeneralEquation&, const GeneralEquation&) = default;
};

// Kind 5: ax² = c (1 ≤ a ≤ 9, 1 ≤ c ≤ 60), or (x + p)² = q (p = ±1 … ±8, 1 ≤ q ≤ 60); the
// answer's radicand at most 60.
//   draws: the form (0: ax² = c, 1: (x + p)² = q); a − 1, or p as 0 … 15 for −8 … −1, 1 … 8; c − 1
//   or q − 1.
struct SquareRootEquation {
    bool shifted;  // (x + p)² = q
    int a;         // ax² = c
    int c;
    int p;
    int q;

    friend bool operator==(const SquareRootEquation&, const SquareRootEquation&) = default;
};
inline constexpr Draws<3> kSquareRootSpans = {2, 16, 60};
std::optional<SquareRootEquation> SquareRootAttempt(const Draws<3>& draws);
SquareRootEquation DrawSquareRootEquation(UnitSource& source);
// The equation moved over to ax² + bx + c = 0.
GeneralEquation Standard(const SquareRootEquation& equation);

// Kind 6: ax² + bx + c = 0 with 1 ≤ a ≤ 8, b and c from ±1 … ±15, gcd(a, b, c) = 1, b² − 4ac
// positive and not a square, not a = 1 with b even (x² + bx + c with whole p ± q√s), the answer's
// radicand at most 200.
//   draws: a − 1; b and c as 0 … 29 for −15 … −1, 1 … 15.
inline constexpr Draws<3> kFormulaSpans = {8, 30, 30};
std::optional<GeneralEquation> FormulaAttempt(const Draws<3>& draws);
GeneralEquation DrawFormulaEquation(UnitSource& source);

// Kind 7: (v₁x − u₁)(v₂x − u₂) = 0 multiplied out, for roots u/v in lowest terms with u from ±1 …
// ±9 and 1 ≤ v ≤ 6, at least one not whole, the smaller root first (a double root once); a at most
// 30, b not 0 and at most 30 in size. Every equation with a ≥ 2, gcd(a, b, c) = 1 and a square
// b² − 4ac comes from its roots this way, and once.
//   draws: u₁ + 10 (0 is rejected), v₁ − 1, u₂ + 10, v₂ − 1.
inline constexpr Draws<4> kFractionRootSpans = {20, 6, 20, 6};
std::optional<GeneralEquation> FractionRootAttempt(const Draws<4>& draws);
GeneralEquation DrawFractionRootEquation(UnitSource& source);

// Kind 8: an equation printed in another shape, which arranged, made to start with a positive x²
// and divided by its common factor is some ax² + bx + c = 0 with real roots, |b| ≤ 20, |c| ≤ 60, b
// and c not both 0, c not 0 when a ≥ 2, the answer's radicand at most 200 and denominator at most
// 18.
enum class ArrangedForm {
    kMoved,     // ux² = vx + w            1 ≤ u ≤ 3, v = ±1 … ±9, |w| ≤ 20
    kProduct,   // (x + u)(x + v) = w      u < v, both ±1 … ±8, w = ±1 … ±20
    kTimesX,    // x(x + u) = vx + w       u = ±1 … ±8, |v| ≤ 9, |w| ≤ 20, not v = w = 0
    kScaled,    // ux² = v(x + w)          1 ≤ u ≤ 3, v = ±2 … ±9, w = ±1 … ±6
    kSquared,   // (x + u)² = vx + w       u = ±1 … ±8, v = ±1 … ±9, |w| ≤ 20
    kReversed,  // x(u − x) = vx + w       1 ≤ u ≤ 9, |v| ≤ 9, |w| ≤ 20, not v = w = 0
};
struct ArrangedEquation {
    ArrangedForm form;
    int u;
    int v;
    int w;

    friend bool operator==(const ArrangedEquation&, const ArrangedEquation&) = default;
};
//   draws: the form, 0 … 5 in the order above; then u − 1 (kMoved, kScaled, kReversed) or u + 8
//   (the others), 0 … 15; v + 10, 0 … 19; w + 24, 0 … 47.
inline constexpr Draws<4> kArrangedSpans = {6, 16, 20, 48};
std::optional<ArrangedEquation> ArrangedAttempt(const Draws<4>& draws);
ArrangedEquation DrawArrangedEquation(UnitSource& source);
// Everything taken to the left: left − right, not yet divided or made positive. x² = 5x + 14 gives
// x² − 5x − 14; x(6 − x) = 8 gives −x² + 6x − 8.
GeneralEquation Arranged(const ArrangedEquation& equation);
// Arranged, with a positive x² and no common factor: the equation whose kind's steps follow.
GeneralEquation Reduced(const GeneralEquation& equation);

static_assert(SpansDivideTheGrid(kSquareRootSpans) && SpansDivideTheGrid(kFormulaSpans) &&
              SpansDivideTheGrid(kFractionRootSpans) && SpansDivideTheGrid(kArrangedSpans));

}  // namespace kalvenor
