/*
 * Builds factoring drills backwards from two drawn whole roots. The Draw functions repeat whole
 * attempts until the acceptance tests pass, and FactorDrill and ScaledFactorDrill write the
 * equation and answer texts from the kept numbers. The Make functions chain the two steps. Each
 * attempt takes two units from the source, or three when scaled.
 */
#include "factor_drill.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "equation_text.h"

namespace kalvenor {
namespace {

constexpr int kLargestConstant = 120;
constexpr int kLargestScaledConstant = 200;
constexpr std::array kAcceptedSquares = {121, 144, 169, 196, 225};

}  // namespace

bool IsFactorAccepted(int r1, int r2) {
    const int c = r1 * r2;
    // Roots of equal size whose constant is a listed square pass first, even as a double root: 12,
    // 12 (c = 144) and 12, −12 (c = −144) both pass.
    if (std::abs(r1) == std::abs(r2) && std::find(kAcceptedSquares.begin(), kAcceptedSquares.end(),
                                                  std::abs(c)) != kAcceptedSquares.end()) {
        return true;
    }
    const bool bothZero = r1 == 0 && r2 == 0;
    const bool doubleRoot = r1 == r2;
    // Otherwise 0, 5 passes with c = 0, while 3, 3 (a double root) and 11, 12 (c = 132) fail.
    return !bothZero && !doubleRoot && std::abs(c) <= kLargestConstant;
}

bool IsScaledFactorAccepted(int r1, int r2, int m) {
    // 10, −10 passes the first test with c = −100; with m = 2 the scaled constant is 200 and
    // passes, and with m = 3 it is 300 and fails.
    return IsFactorAccepted(r1, r2) && std::abs(r1 * r2 * m) <= kLargestScaledConstant;
}

DrillProblem FactorDrill(int r1, int r2) {
    // By Vieta, roots 2 and −5 give b = 3 and c = −10.
    return {MonicEquationText(-(r1 + r2), r1 * r2), IntegerRootsText(r1, r2)};
}

DrillProblem ScaledFactorDrill(int r1, int r2, int m) {
    return {ScaledEquationText(m, -(r1 + r2) * m, r1 * r2 * m), IntegerRootsText(r1, r2)};
}

FactorRoots DrawFactorRoots(UnitSource& source) {
    for (;;) {
        const int r1 = DrawRoot(source);
        const int r2 = DrawRoot(source);
        if (IsFactorAccepted(r1, r2)) {
            return {r1, r2};
        }
    }
}

FactorRoots DrawScaledFactorRoots(UnitSource& source) {
    for (;;) {
        const int r1 = DrawRoot(source);
        const int r2 = DrawRoot(source);
        const int m = MultiplierFromDraw(DrawMultiplierValue(source));
        if (IsScaledFactorAccepted(r1, r2, m)) {
            return {r1, r2, m};
        }
    }
}

DrillProblem MakeFactorDrill(UnitSource& source) {
    const FactorRoots roots = DrawFactorRoots(source);
    return FactorDrill(roots.r1, roots.r2);
}

DrillProblem MakeScaledFactorDrill(UnitSource& source) {
    const FactorRoots roots = DrawScaledFactorRoots(source);
    return ScaledFactorDrill(roots.r1, roots.r2, roots.m);
}

}  // namespace kalvenor
