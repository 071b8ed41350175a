/*
 * Turns fixed-size tuples of uniform draws into candidate worksheet equations of four kinds and
 * keeps only those that meet each kind's rules. DrawUntilKept draws again until an attempt
 * function accepts. The attempt functions are public apart from the drawing, so any tuple can be
 * judged directly. Standard, Arranged and Reduced bring each stored form to ax² + bx + c = 0,
 * which QuadraticRoots and IsTextbookAnswer then judge.
 */
#include "chapter_kinds.h"

#include <cstdlib>

namespace kalvenor {
namespace {

constexpr std::int64_t kLargestRadicand = 200;
constexpr std::int64_t kLargestDenominator = 18;
// ax² = c gives √(ac)/a: kept small enough to see the square in by heart.
constexpr std::int64_t kLargestSquareRootRadicand = 60;

// A worksheet's answer stays one a pupil can write: small radicands and denominators.
bool IsTextbookAnswer(const std::vector<ExactRoot>& roots) {
    for (const ExactRoot& root : roots) {
        // One root over the limits rejects the whole equation; a rational root has s = 1, so only
        // its denominator can fail.
        if (root.s > kLargestRadicand || root.r > kLargestDenominator) {
            return false;
        }
    }
    return true;
}

// 0 … 2n − 1 onto −n … −1, 1 … n.
constexpr int NonZeroFromDraw(int drawn, int n) {
    // With n = 8, draws 0 … 7 give −8 … −1 and draws 8 … 15 give 1 … 8, so 0 never comes out.
    return drawn < n ? drawn - n : drawn - n + 1;
}

template <std::size_t N, class Attempt>
auto DrawUntilKept(UnitSource& source, const Draws<N>& spans, Attempt attempt) {
    // Each pass draws a fresh tuple, so a rejection costs only another draw; the loop ends only
    // when the attempt returns a value.
    for (;;) {
        Draws<N> draws{};
        for (std::size_t i = 0; i < N; ++i) {
            draws[i] = DrawInt(source, spans[i], 0);
        }
        if (const auto kept = attempt(draws)) {
            return *kept;
        }
    }
}

bool IsPrimitive(std::int64_t a, std::int64_t b, std::int64_t c) {
    // Gcd works on magnitudes, so (2, −4, 6) has gcd 2 and is rejected, while (2, 3, 4) is kept.
    return Gcd(Gcd(a, b), c) == 1;
}

}  // namespace

std::optional<SquareRootEquation> SquareRootAttempt(const Draws<3>& draws) {
    const bool shifted = draws[0] == 1;
    SquareRootEquation equation{.shifted = shifted, .a = 0, .c = 0, .p = 0, .q = 0};
    if (shifted) {
        equation.p = NonZeroFromDraw(draws[1], 8);
        equation.q = draws[2] + 1;
    } else {
        // Draw 1 spans 16 values, but only a ≤ 9 is kept below; all 16 are used as p in the
        // shifted form.
        equation.a = draws[1] + 1;
        equation.c = draws[2] + 1;
    }
    const GeneralEquation standard = Standard(equation);
    const std::vector<ExactRoot> roots = QuadraticRoots(standard.a, standard.b, standard.c);
    // roots.back() is the larger root. Both roots of ax² = c share one radicand: 3x² = 2 gives d =
    // 24 = 2²·6, so the roots are ±√6/3 and radicand 6 passes.
    if (equation.a > 9 || roots.back().s > kLargestSquareRootRadicand || !IsTextbookAnswer(roots)) {
        return std::nullopt;
    }
    return equation;
}

SquareRootEquation DrawSquareRootEquation(UnitSource& source) {
    return DrawUntilKept(source, kSquareRootSpans, SquareRootAttempt);
}

GeneralEquation Standard(const SquareRootEquation& equation) {
    if (equation.shifted) {
        // (x + p)² = q expands to x² + 2px + p² − q; p = −3 and q = 5 give {1, −6, 4}.
        return {1, 2 * equation.p, equation.p * equation.p - equation.q};
    }
    return {equation.a, 0, -equation.c};
}

std::optional<GeneralEquation> FormulaAttempt(const Draws<3>& draws) {
    const GeneralEquation equation{draws[0] + 1, NonZeroFromDraw(draws[1], 15),
                                   NonZeroFromDraw(draws[2], 15)};
    const auto [a, b, c] = equation;
    // Computed in int64 so that b² − 4ac cannot overflow; a = 2, b = 5, c = 1 gives d = 17, which
    // is kept.
    const std::int64_t d = std::int64_t{b} * b - std::int64_t{4} * a * c;
    // s == 1 means d is a perfect square, so the roots are rational; a = 1 with even b gives whole
    // p and q, as x² + 4x + 1 gives −2 ± √3.
    if (d <= 0 || SplitSquareFactor(d).s == 1 || !IsPrimitive(a, b, c) || (a == 1 && b % 2 == 0) ||
        !IsTextbookAnswer(QuadraticRoots(a, b, c))) {
        return std::nullopt;
    }
    return equation;
}

GeneralEquation DrawFormulaEquation(UnitSource& source) {
    return DrawUntilKept(source, kFormulaSpans, FormulaAttempt);
}

std::optional<GeneralEquation> FractionRootAttempt(const Draws<4>& draws) {
    // Draws 0 … 19 give −10 … 9; −10 and 0 are rejected next, which leaves ±1 … ±9.
    const int u1 = draws[0] - 10;
    const int v1 = draws[1] + 1;
    const int u2 = draws[2] - 10;
    const int v2 = draws[3] + 1;
    const bool numeratorsDrawn = u1 != -10 && u1 != 0 && u2 != -10 && u2 != 0;
    const bool lowestTerms = Gcd(u1, v1) == 1 && Gcd(u2, v2) == 1;
    // The cross-multiplied comparison is u₁/v₁ ≤ u₂/v₂ because both v are positive, so each pair
    // of roots is kept in one order only.
    if (!numeratorsDrawn || !lowestTerms || (v1 == 1 && v2 == 1) || u1 * v2 > u2 * v1) {
        return std::nullopt;
    }
    // Roots 2/3 and 1 (u₁ = 2, v₁ = 3, u₂ = 1, v₂ = 1) give {3, −5, 2}.
    const GeneralEquation equation{v1 * v2, -(u1 * v2 + u2 * v1), u1 * u2};
    if (equation.a > 30 || equation.b == 0 || std::abs(equation.b) > 30) {
        return std::nullopt;
    }
    return equation;
}

GeneralEquation DrawFractionRootEquation(UnitSource& source) {
    return DrawUntilKept(source, kFractionRootSpans, FractionRootAttempt);
}

std::optional<ArrangedEquation> ArrangedAttempt(const Draws<4>& draws) {
    const auto form = static_cast<ArrangedForm>(draws[0]);
    const bool positiveU = form == ArrangedForm::kMoved || form == ArrangedForm::kScaled ||
                           form == ArrangedForm::kReversed;
    const ArrangedEquation equation{.form = form,
                                    .u = positiveU ? draws[1] + 1 : draws[1] - 8,
                                    .v = draws[2] - 10,
                                    .w = draws[3] - 24};
    const auto [_, u, v, w] = equation;
    const int au = std::abs(u);
    const int av = std::abs(v);
    const int aw = std::abs(w);
    bool inForm = av <= 9 && aw <= 20;
    switch (form) {
        case ArrangedForm::kMoved:
            inForm = inForm && u <= 3 && v != 0;
            break;
        case ArrangedForm::kProduct:
            // u < v keeps one order of each pair, since (x + u)(x + v) and (x + v)(x + u) are the
            // same equation.
            inForm = inForm && u != 0 && v != 0 && u < v && av <= 8 && w != 0;
            break;
        case ArrangedForm::kTimesX:
            inForm = inForm && u != 0 && (v != 0 || w != 0);
            break;
        case ArrangedForm::kScaled:
            inForm = inForm && u <= 3 && av >= 2 && w != 0 && aw <= 6;
            break;
        case ArrangedForm::kSquared:
            inForm = inForm && u != 0 && v != 0;
            break;
        case ArrangedForm::kReversed:
            inForm = inForm && au <= 9 && (v != 0 || w != 0);
            break;
    }
    if (!inForm) {
        return std::nullopt;
    }
    const auto [a, b, c] = Reduced(Arranged(equation));
    const std::int64_t d = std::int64_t{b} * b - std::int64_t{4} * a * c;
    // Judged on the reduced equation: x² = 5x + 14 gives {1, −5, −14} and d = 81, so the roots are
    // −2 and 7 and the equation passes.
    if (d < 0 || (b == 0 && c == 0) || (a >= 2 && c == 0) || std::abs(b) > 20 || std::abs(c) > 60 ||
        !IsTextbookAnswer(QuadraticRoots(a, b, c))) {
        return std::nullopt;
    }
    return equation;
}

ArrangedEquation DrawArrangedEquation(UnitSource& source) {
    return DrawUntilKept(source, kArrangedSpans, ArrangedAttempt);
}

GeneralEquation Arranged(const ArrangedEquation& equation) {
    const auto [form, u, v, w] = equation;
    switch (form) {
        case ArrangedForm::kMoved:
            // Each case is the left side minus the right side; here ux² − vx − w.
            return {u, -v, -w};
        case ArrangedForm::kProduct:
            return {1, u + v, u * v - w};
        case ArrangedForm::kTimesX:
            return {1, u - v, -w};
        case ArrangedForm::kScaled:
            return {u, -v, -v * w};
        case ArrangedForm::kSquared:
            return {1, 2 * u - v, u * u - w};
        case ArrangedForm::kReversed:
            return {-1, u - v, -w};
    }
    // Reached only for a value outside the six enumerators.
    return {};
}

GeneralEquation Reduced(const GeneralEquation& equation) {
    // a is never 0 for an arranged form, so g ≥ 1. x(6 − x) = 8 gives −x² + 6x − 8 with g = 1,
    // which is flipped to x² − 6x + 8.
    const int sign = equation.a < 0 ? -1 : 1;
    const int g = static_cast<int>(Gcd(Gcd(equation.a, equation.b), equation.c));
    return {sign * equation.a / g, sign * equation.b / g, sign * equation.c / g};
}

}  // namespace kalvenor
