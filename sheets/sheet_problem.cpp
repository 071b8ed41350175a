#include "sheet_problem.h"

#include "math_line.h"
#include "worked_steps.h"

namespace kalvenor::sheets {

SheetProblem FactorProblem(int kind, const FactorRoots& roots) {
    const auto [r1, r2, m] = roots;
    return {.kind = kind,
            .question = Equation(m, -m * (r1 + r2), m * r1 * r2),
            .answer = IntegerRootsAnswer(r1, r2),
            .steps = FactorSteps(roots)};
}

SheetProblem SurdProblem(int kind, const SurdEquation& equation, int m) {
    return {.kind = kind,
            .question = Equation(m, m * equation.b, m * equation.c),
            .answer = SurdRootsAnswer(equation.p, equation.q, equation.s),
            .steps = SurdSteps(equation, m)};
}

}  // namespace kalvenor::sheets
