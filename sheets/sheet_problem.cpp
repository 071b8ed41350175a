#include "sheet_problem.h"

#include <stdexcept>

#include "math_line.h"
#include "worked_steps.h"

namespace kalvenor::sheets {

SheetProblem FactorProblem(int mode, const FactorRoots& roots) {
    const auto [r1, r2, m] = roots;
    return {.mode = mode,
            .question = Equation(m, -m * (r1 + r2), m * r1 * r2),
            .answer = IntegerRootsAnswer(r1, r2),
            .steps = FactorSteps(roots)};
}

SheetProblem SurdProblem(int mode, const SurdEquation& equation, int m) {
    return {.mode = mode,
            .question = Equation(m, m * equation.b, m * equation.c),
            .answer = SurdRootsAnswer(equation.p, equation.q, equation.s),
            .steps = SurdSteps(equation, m)};
}

SheetProblem DrawProblem(int mode, UnitSource& source) {
    switch (mode) {
        case 1:
            return FactorProblem(mode, DrawFactorRoots(source));
        case 2:
            return SurdProblem(mode, DrawSurdEquation(source), 1);
        case 3:
            return FactorProblem(mode, DrawScaledFactorRoots(source));
        case 4: {
            const auto [equation, m] = DrawScaledSurdEquation(source);
            return SurdProblem(mode, equation, m);
        }
    }
    throw std::invalid_argument("no such kind of problem: " + std::to_string(mode));
}

}  // namespace kalvenor::sheets
