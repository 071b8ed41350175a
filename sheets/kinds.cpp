/*
 * Maps each problem kind's number to its caption and to a draw function that builds one
 * SheetProblem from a UnitSource. A compile-time check ties each row's number to its place in the
 * table, so Kinds can hand out the table as it stands and FindKind can look a number up in it.
 * DrawSheetNumber draws a fresh sheet number from the same kind of source.
 */
#include "kinds.h"

#include <algorithm>
#include <array>

#include "sheet_problem.h"

namespace kalvenor::sheets {
namespace {

SheetProblem DrawWholeRoots(UnitSource& source) {
    return FactorProblem(1, DrawFactorRoots(source));
}

SheetProblem DrawSurdRoots(UnitSource& source) {
    return SurdProblem(2, DrawSurdEquation(source), 1);
}

SheetProblem DrawScaledWholeRoots(UnitSource& source) {
    return FactorProblem(3, DrawScaledFactorRoots(source));
}

SheetProblem DrawScaledSurdRoots(UnitSource& source) {
    // Kind 4 carries the scale m that DrawScaledSurdEquation drew on to SurdProblem, where kind 2
    // passes a fixed 1.
    const auto [equation, m] = DrawScaledSurdEquation(source);
    return SurdProblem(4, equation, m);
}

SheetProblem DrawSquareRoots(UnitSource& source) {
    return SquareRootProblem(5, DrawSquareRootEquation(source));
}

SheetProblem DrawByFormula(UnitSource& source) {
    return FormulaProblem(6, DrawFormulaEquation(source));
}

SheetProblem DrawFractionRoots(UnitSource& source) {
    return FormulaProblem(7, DrawFractionRootEquation(source));
}

SheetProblem DrawToArrange(UnitSource& source) {
    return ArrangedProblem(8, DrawArrangedEquation(source));
}

// Each draw function stamps its own number into the problem it builds, so a row's number and its
// function's number must be kept equal.
constexpr std::array kKinds = {
    Kind{1, "x² + bx + c = 0 （整数解）", DrawWholeRoots},
    Kind{2, "x² + bx + c = 0 （解の公式）", DrawSurdRoots},
    Kind{3, "ax² + bx + c = 0 （整数解）", DrawScaledWholeRoots},
    Kind{4, "ax² + bx + c = 0 （解の公式）", DrawScaledSurdRoots},
    Kind{5, "平方根の考え", DrawSquareRoots},
    Kind{6, "解の公式", DrawByFormula},
    Kind{7, "解が分数", DrawFractionRoots},
    Kind{8, "いろいろな２次方程式", DrawToArrange},
};

// A kind's number is its place in the table, so that the numbers a user types stay 1, 2, … .
static_assert([] {
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (kKinds[i].number != static_cast<int>(i) + 1) {
            return false;
        }
    }
    return true;
}());

}  // namespace

std::span<const Kind> Kinds() {
    return kKinds;
}

const Kind* FindKind(int number) {
    // A linear search over the table; a number with no row, such as 0 or 9, gives nullptr.
    const auto found = std::find_if(kKinds.begin(), kKinds.end(),
                                    [number](const Kind& kind) { return kind.number == number; });
    return found == kKinds.end() ? nullptr : &*found;
}

std::uint32_t DrawSheetNumber(UnitSource& source) {
    // The count of values in the closed range, here 999999 − 1 + 1 = 999999, which fits in an int.
    const int span = static_cast<int>(kNumberLimits.high - kNumberLimits.low + 1);
    return static_cast<std::uint32_t>(DrawInt(source, span, -static_cast<int>(kNumberLimits.low)));
}

}  // namespace kalvenor::sheets
