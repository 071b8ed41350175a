/*
 * Turns each drawn equation into a SheetProblem: the printed question, the answer, the worked
 * steps from worked_steps.h and the exact roots from QuadraticRoots. Factor, surd and formula
 * problems print the expanded equation through Equation. Square-root and arranged problems print
 * their own shape, using local helpers that append to a shared LineBuilder. The roots always come
 * from coefficients, never from the printed line.
 */
#include "sheet_problem.h"

#include <cstdlib>

#include "math_line.h"
#include "worked_steps.h"

namespace kalvenor::sheets {
namespace {

// "(x − 3)", "(x + 2)"
void AppendBracket(LineBuilder& line, int shift) {
    // A negative shift is written as its magnitude after a spaced minus: −3 gives "(x − 3)", and 2
    // gives "(x + 2)".
    line.Text("(").Variable().Text(shift < 0 ? kMinusSign : kPlusSign).Number(std::abs(shift));
    line.Text(")");
}

// ux², with u = 1 left out.
void AppendSquareTerm(LineBuilder& line, int u) {
    if (u != 1) {
        line.Number(u);
    }
    line.Variable().Square();
}

// vx + w, either left out when 0 (not both).
void AppendLinear(LineBuilder& line, int v, int w) {
    if (v != 0) {
        if (v < 0) {
            line.Text(kMinus);
        }
        // A coefficient of magnitude 1 shows only its sign: v = −1, w = 4 gives "−x + 4". With v =
        // 0 only w is written, so v = 0, w = 0 gives "0".
        if (std::abs(v) != 1) {
            line.Number(std::abs(v));
        }
        line.Variable();
        if (w != 0) {
            line.Text(w < 0 ? kMinusSign : kPlusSign).Number(std::abs(w));
        }
    } else {
        line.Number(w);
    }
}

MathLine PrintedSquareRoot(const SquareRootEquation& equation) {
    LineBuilder line;
    if (equation.shifted) {
        AppendBracket(line, equation.p);
        line.Square().Text(kEqualsSign).Number(equation.q);
    } else {
        AppendSquareTerm(line, equation.a);
        line.Text(kEqualsSign).Number(equation.c);
    }
    // Calling Line on the moved builder picks its rvalue overload, which moves the pieces out
    // instead of copying them.
    return std::move(line).Line();
}

MathLine PrintedArranged(const ArrangedEquation& equation) {
    // u, v and w mean something different in each form, and each case sets its own layout;
    // kReversed, for example, prints x(u − x) = vx + w.
    const auto [form, u, v, w] = equation;
    LineBuilder line;
    switch (form) {
        case ArrangedForm::kMoved:
            AppendSquareTerm(line, u);
            line.Text(kEqualsSign);
            AppendLinear(line, v, w);
            break;
        case ArrangedForm::kProduct:
            AppendBracket(line, u);
            AppendBracket(line, v);
            line.Text(kEqualsSign).Number(w);
            break;
        case ArrangedForm::kTimesX:
            line.Variable();
            AppendBracket(line, u);
            line.Text(kEqualsSign);
            AppendLinear(line, v, w);
            break;
        case ArrangedForm::kScaled:
            AppendSquareTerm(line, u);
            line.Text(kEqualsSign).Number(v);
            AppendBracket(line, w);
            break;
        case ArrangedForm::kSquared:
            AppendBracket(line, u);
            line.Square().Text(kEqualsSign);
            AppendLinear(line, v, w);
            break;
        case ArrangedForm::kReversed:
            line.Variable().Text("(").Number(u).Text(kMinusSign).Variable().Text(")");
            line.Text(kEqualsSign);
            AppendLinear(line, v, w);
            break;
    }
    return std::move(line).Line();
}

}  // namespace

SheetProblem FactorProblem(int kind, const FactorRoots& roots) {
    // The coefficients come from expanding m(x − r1)(x − r2): r1 = −5, r2 = 3, m = 1 gives b = 2
    // and c = −15, so x² + 2x − 15 = 0.
    const auto [r1, r2, m] = roots;
    return {.kind = kind,
            .question = Equation(m, -m * (r1 + r2), m * r1 * r2),
            .answer = IntegerRootsAnswer(r1, r2),
            .steps = FactorSteps(roots),
            .roots = QuadraticRoots(m, -m * (r1 + r2), m * r1 * r2)};
}

SheetProblem SurdProblem(int kind, const SurdEquation& equation, int m) {
    // The printed equation is m times x² + bx + c, but its roots are taken from the unmultiplied
    // equation, which has the same roots whenever m is not 0.
    return {.kind = kind,
            .question = Equation(m, m * equation.b, m * equation.c),
            .answer = SurdRootsAnswer(equation.p, equation.q, equation.s),
            .steps = SurdSteps(equation, m),
            .roots = QuadraticRoots(1, equation.b, equation.c)};
}

SheetProblem SquareRootProblem(int kind, const SquareRootEquation& equation) {
    const auto [a, b, c] = Standard(equation);
    std::vector<ExactRoot> roots = QuadraticRoots(a, b, c);
    return {.kind = kind,
            .question = PrintedSquareRoot(equation),
            .answer = RootsAnswer(roots),
            .steps = SquareRootKindSteps(equation),
            .roots = std::move(roots)};
}

SheetProblem FormulaProblem(int kind, const GeneralEquation& equation) {
    const auto [a, b, c] = equation;
    std::vector<ExactRoot> roots = QuadraticRoots(a, b, c);
    return {.kind = kind,
            .question = Equation(a, b, c),
            .answer = RootsAnswer(roots),
            .steps = FormulaKindSteps(equation),
            .roots = std::move(roots)};
}

SheetProblem ArrangedProblem(int kind, const ArrangedEquation& equation) {
    const auto [a, b, c] = Reduced(Arranged(equation));
    std::vector<ExactRoot> roots = QuadraticRoots(a, b, c);
    return {.kind = kind,
            .question = PrintedArranged(equation),
            .answer = RootsAnswer(roots),
            .steps = ArrangedKindSteps(equation),
            .roots = std::move(roots)};
}

}  // namespace kalvenor::sheets
