#include "surd_drill.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "equation_text.h"
#include "exact_root.h"

namespace kalvenor {
namespace {

constexpr int kLargestRadicand = 50;
// b² − 4c for b and c as DrawCoefficient draws them.
constexpr int kLargestDiscriminant =
    std::max(kLowestCoefficient * kLowestCoefficient, kHighestCoefficient* kHighestCoefficient) -
    4 * kLowestCoefficient;

// Worked out once at compile time for every discriminant the drawn coefficients can give: the
// trial divisions would otherwise be most of an attempt's cost.
constexpr auto kSquareSplits = [] {
    std::array<SquareFactor, kLargestDiscriminant + 1> splits{};
    for (int d = 1; d <= kLargestDiscriminant; ++d) {
        splits[d] = SplitSquareFactor(d);
    }
    return splits;
}();

}  // namespace

std::optional<SurdEquation> SurdAttempt(int b, int drawnC) {
    const int c = drawnC == 0 ? 1 : drawnC;
    // In 64 bits: any two ints give a discriminant that fits.
    const std::int64_t d = std::int64_t{b} * b - 4 * std::int64_t{c};
    if (d <= 0) {
        return std::nullopt;
    }
    const auto [k, s] = d <= kLargestDiscriminant ? kSquareSplits[d] : SplitSquareFactor(d);
    const bool wholeRoots = b % 2 == 0 && k % 2 == 0;
    if (s > kLargestRadicand || s == 1 || !wholeRoots) {
        return std::nullopt;
    }
    // k ≤ √d < 2³², and k/2 ≤ √(b²/4 + |c|) fits an int for every pair of ints.
    return SurdEquation{
        .b = b, .c = c, .p = -(b / 2), .q = static_cast<int>(k / 2), .s = static_cast<int>(s)};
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
