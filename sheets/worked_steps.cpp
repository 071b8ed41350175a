#include "worked_steps.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "math_line.h"

namespace kalvenor::sheets {
namespace {

MathLine DivisionLine(int m) {
    return std::move(LineBuilder().Prose("両辺を ").Number(m).Prose(" で割ると")).Line();
}

// "(x − r)" or "(x + r)" for a root r other than 0.
void AppendFactor(LineBuilder& line, int root) {
    line.Text("(").Variable().Text(root > 0 ? kMinusSign : kPlusSign).Number(std::abs(root));
    line.Text(")");
}

MathLine Factorised(int r1, int r2) {
    const int larger = std::max(r1, r2);
    const int smaller = std::min(r1, r2);
    LineBuilder line;
    if (larger == smaller) {
        AppendFactor(line, larger);
        line.Square();
    } else if (larger == 0 || smaller == 0) {
        line.Variable();
        AppendFactor(line, larger == 0 ? smaller : larger);
    } else {
        AppendFactor(line, larger);
        AppendFactor(line, smaller);
    }
    return std::move(line.Text(kEqualsSign).Number(0)).Line();
}

// b′² − ac for x² + 2b′x + c = 0.
MathLine FormulaRadicand(int halfB, int c) {
    LineBuilder radicand;
    if (halfB < 0) {
        radicand.Text("(").Number(halfB).Text(")");
    } else {
        radicand.Number(halfB);
    }
    radicand.Square().Text(-c < 0 ? kMinusSign : kPlusSign).Number(std::abs(c));
    return std::move(radicand).Line();
}

// √k, or √k = q√s when k holds a square.
void AppendRootsOfSquare(LineBuilder& line, int p, int k, const SurdEquation& equation) {
    line.Append(SurdRoots(p, 1, k));
    if (equation.q != 1) {
        line.Text(kEqualsSign).Append(SurdRoots(p, equation.q, equation.s));
    }
}

std::vector<MathLine> SquareRootSteps(const SurdEquation& equation) {
    const int k = -equation.c;
    MathLine square =
        std::move(LineBuilder().Variable().Square().Text(kEqualsSign).Number(k)).Line();
    LineBuilder roots;
    roots.Variable().Text(kEqualsSign);
    AppendRootsOfSquare(roots, 0, k, equation);
    return {std::move(square), std::move(roots).Line()};
}

MathLine FormulaLine(const SurdEquation& equation) {
    const int halfB = equation.b / 2;
    const int p = -halfB;
    LineBuilder line;
    line.Variable().Text(kEqualsSign).Number(p).Text(" ").Text(kPlusMinus).Text(" ");
    line.Radical(FormulaRadicand(halfB, equation.c)).Text(kEqualsSign);
    AppendRootsOfSquare(line, p, p * p - equation.c, equation);
    return std::move(line).Line();
}

}  // namespace

std::vector<MathLine> FactorSteps(const FactorRoots& roots) {
    std::vector<MathLine> steps;
    if (roots.m != 1) {
        steps.push_back(DivisionLine(roots.m));
        steps.push_back(Equation(1, -(roots.r1 + roots.r2), roots.r1 * roots.r2));
    }
    steps.push_back(Factorised(roots.r1, roots.r2));
    steps.push_back(IntegerRootsAnswer(roots.r1, roots.r2));
    return steps;
}

std::vector<MathLine> SurdSteps(const SurdEquation& equation, int m) {
    std::vector<MathLine> steps;
    if (m != 1) {
        steps.push_back(DivisionLine(m));
        steps.push_back(Equation(1, equation.b, equation.c));
    }
    if (equation.b == 0) {
        for (MathLine& line : SquareRootSteps(equation)) {
            steps.push_back(std::move(line));
        }
    } else {
        steps.push_back(FormulaLine(equation));
    }
    return steps;
}

}  // namespace kalvenor::sheets
