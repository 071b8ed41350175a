#include "surd_drill.h"

#include <array>

#include "equation_text.h"

namespace kalvenor {
namespace {

constexpr int kLargestTrialFactor = 20;
constexpr int kLargestRadicand = 50;
// b² − 4c for b and c drawn from −15 … 14.
constexpr int kLargestDiscriminant = 15 * 15 + 4 * 15;

// √d = k√s. The discriminant never reaches 17², so trying the factors from 20 down finds the
// largest square first, and what is left has no square factor for a smaller one to divide.
struct SquareSplit {
    int k;
    int s;
};

constexpr SquareSplit SplitSquare(int d) {
    int k = 1;
    for (int i = kLargestTrialFactor; i >= 2; --i) {
        if (d % (i * i) == 0) {
            k = i;
            d /= i * i;
        }
    }
    return {k, d};
}

// Worked out once at compile time: the trial divisions would otherwise be most of an attempt's
// cost.
constexpr auto kSquareSplits = [] {
    std::array<SquareSplit, kLargestDiscriminant + 1> splits{};
    for (int d = 1; d <= kLargestDiscriminant; ++d) {
        splits[d] = SplitSquare(d);
    }
    return splits;
}();

}  // namespace

std::optional<SurdEquation> SurdAttempt(int b, int drawnC) {
    const int c = drawnC == 0 ? 1 : drawnC;
    const int d = b * b - 4 * c;
    if (d <= 0) {
        return std::nullopt;
    }
    const auto [k, s] = d <= kLargestDiscriminant ? kSquareSplits[d] : SplitSquare(d);
    const bool wholeRoots = b % 2 == 0 && k % 2 == 0;
    if (s > kLargestRadicand || s == 1 || !wholeRoots) {
        return std::nullopt;
    }
    return SurdEquation{.b = b, .c = c, .p = -b / 2, .q = k / 2, .s = s};
}

DrillProblem SurdDrill(const SurdEquation& equation) {
    return {MonicEquationText(equation.b, equation.c),
            SurdRootsText(equation.p, equation.q, equation.s)};
}

DrillProblem ScaledSurdDrill(const SurdEquation& equation, int m) {
    return {ScaledEquationText(m, m * equation.b, m * equation.c),
            SurdRootsText(equation.p, equation.q, equation.s)};
}

SurdEquation DrawSurdEquation(UnitSource& source) {
    for (;;) {
        const int b = DrawCoefficient(source);
        const int c = DrawCoefficient(source);
        if (const auto equation = SurdAttempt(b, c)) {
            return *equation;
        }
    }
}

ScaledSurdEquation DrawScaledSurdEquation(UnitSource& source) {
    const SurdEquation equation = DrawSurdEquation(source);
    return {equation, MultiplierFromDraw(DrawMultiplierValue(source))};
}

DrillProblem MakeSurdDrill(UnitSource& source) {
    return SurdDrill(DrawSurdEquation(source));
}

DrillProblem MakeScaledSurdDrill(UnitSource& source) {
    const auto [equation, m] = DrawScaledSurdEquation(source);
    return ScaledSurdDrill(equation, m);
}

}  // namespace kalvenor
