/*
 * Builds the worked solution for each kind of equation as a list of MathLines, each made by a
 * chain of LineBuilder calls and pushed in reading order. FactorSteps and SurdSteps serve the
 * drill kinds: they first show division by the multiplier m and the resulting x² equation when m
 * is not 1. SquareRootKindSteps and FormulaKindSteps serve the chapter kinds. ArrangedKindSteps
 * writes the arranged equation, flips its sign when the x² coefficient is negative, shows division
 * by a common factor, then hands the reduced equation to TakeSquareRoot, FactorSteps, SurdSteps or
 * FormulaKindSteps, depending on its coefficients.
 */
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
    // A positive root takes a minus sign and a negative root a plus sign: root 3 gives "(x − 3)"
    // and root −5 gives "(x + 5)".
    line.Text("(").Variable().Text(root > 0 ? kMinusSign : kPlusSign).Number(std::abs(root));
    line.Text(")");
}

// The factor of the larger root comes first. Roots −5 and 3 give larger 3, so the line is "(x −
// 3)(x + 5) = 0". Equal roots 12 and 12 give "(x − 12)² = 0". When one root is 0, the lone x comes
// first and only the other root gets a factor, so roots 0 and −9 give "x(x + 9) = 0".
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
    // b′ is bracketed when negative so the square reads (−3)². The −c term takes its own sign:
    // halfB −3 and c −11 give "(−3)² + 11", while c 1 gives "− 1".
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
    // Writes the root with the whole k under √ first. Only when equation.q is not 1 does it add
    // "=" and the form with q outside the √, as in √12 = 2√3.
    line.Append(SurdRoots(p, 1, k));
    if (equation.q != 1) {
        line.Text(kEqualsSign).Append(SurdRoots(p, equation.q, equation.s));
    }
}

std::vector<MathLine> SquareRootSteps(const SurdEquation& equation) {
    // With b = 0 the equation is x² + c = 0, so x² = −c. For c = −12 this gives "x² = 12" and then
    // "x = ±√12 = ±2√3".
    const int k = -equation.c;
    MathLine square =
        std::move(LineBuilder().Variable().Square().Text(kEqualsSign).Number(k)).Line();
    LineBuilder roots;
    roots.Variable().Text(kEqualsSign);
    AppendRootsOfSquare(roots, 0, k, equation);
    return {std::move(square), std::move(roots).Line()};
}

MathLine FormulaLine(const SurdEquation& equation) {
    // This path is taken only with b nonzero, and b is halved as b′, so p = −b′ and the value
    // under √ is p·p − c = b′² − c. For b 4 and c 1: p = −2, 4 − 1 = 3, giving "x = −2 ± √(2² − 1)
    // = −2 ± √3".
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
    // The divided equation is rebuilt from its roots as x² − (r1 + r2)x + r1·r2. Roots 2 and 3
    // give coefficients 1, −5 and 6.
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
    // A zero x-coefficient skips the formula and takes the square root directly, as in
    // SquareRootSteps.
    if (equation.b == 0) {
        for (MathLine& line : SquareRootSteps(equation)) {
            steps.push_back(std::move(line));
        }
    } else {
        steps.push_back(FormulaLine(equation));
    }
    return steps;
}

namespace {

// Prefixes "= " so each simplification step reads as continuing the line above.
MathLine Continued(const MathLine& value) {
    return std::move(LineBuilder().Text("= ").Append(value)).Line();
}

// n², with a negative n in brackets.
void AppendSquareOf(LineBuilder& line, int n) {
    if (n < 0) {
        line.Text("(").Number(n).Text(")");
    } else {
        line.Number(n);
    }
    line.Square();
}

// Like AppendSquareOf but without the square: c −1 is written "(−1)", giving "4 × (−1)" in the
// formula.
void AppendFactorOf(LineBuilder& line, int n) {
    if (n < 0) {
        line.Text("(").Number(n).Text(")");
    } else {
        line.Number(n);
    }
}

// x = ±√(c/a) for ax² = c, c > 0: x² = c/a first when asked, then the root taken and finished.
std::vector<MathLine> TakeSquareRoot(int a, int c, bool showSquare) {
    // c/a is first reduced by their gcd to u/v. Then √(u/v) = √(uv)/v, uv is split into k√s, and
    // the common factor of k and v is cancelled. For a 3 and c 2: u 2, v 3, uv 6, so "x² = 2/3"
    // and "x = ±√(2/3) = ±√6/3". For a 4 and c 9: u 9, v 4, uv 36 gives k 6 and s 1, and gcd(6, 4)
    // = 2 gives "x = ±3/2" directly. uv is taken in 64 bits before splitting.
    std::vector<MathLine> steps;
    const int g = static_cast<int>(Gcd(a, c));
    const int u = c / g;
    const int v = a / g;
    if (showSquare) {
        steps.push_back(
            std::move(LineBuilder().Variable().Square().Text(kEqualsSign).Append(Rational(u, v)))
                .Line());
    }
    // √(u/v) = √(uv)/v = k√s/v.
    const auto [k, s] = SplitSquareFactor(std::int64_t{u} * v);
    const int common = static_cast<int>(Gcd(k, v));
    const MathLine finished =
        PlusMinusOver(0, SurdTerm(static_cast<int>(k) / common, static_cast<int>(s)), v / common);
    LineBuilder root;
    root.Variable().Text(kEqualsSign);
    if (s == 1) {
        root.Append(finished);
    } else {
        root.Text(kPlusMinus).Radical(Rational(u, v));
        // A whole u with no square to take out, such as u 14 and v 1, stops at "x = ±√14" without
        // a repeated form.
        if (v != 1 || k != 1) {
            root.Text(kEqualsSign).Append(finished);
        }
    }
    steps.push_back(std::move(root).Line());
    return steps;
}

}  // namespace

// The unshifted kind is ax² = c, and its x² = c/a line is shown only when a is not 1.
std::vector<MathLine> SquareRootKindSteps(const SquareRootEquation& equation) {
    if (!equation.shifted) {
        return TakeSquareRoot(equation.a, equation.c, equation.a != 1);
    }
    // The shifted kind is written as x + p = ±√q and then x = −p ± k√s. For p −3 and q 20 this
    // gives "x − 3 = ±√20 = ±2√5" and then "x = 3 ± 2√5".
    const int p = equation.p;
    const auto [k, s] = SplitSquareFactor(equation.q);
    LineBuilder root;
    root.Variable().Text(p < 0 ? kMinusSign : kPlusSign).Number(std::abs(p)).Text(kEqualsSign);
    if (s == 1) {
        root.Append(PlusMinusOver(0, SurdTerm(static_cast<int>(k), 1), 1));
    } else {
        root.Text(kPlusMinus).Radical(std::move(LineBuilder().Number(equation.q)).Line());
        if (k != 1) {
            root.Text(kEqualsSign)
                .Append(PlusMinusOver(0, SurdTerm(static_cast<int>(k), static_cast<int>(s)), 1));
        }
    }
    std::vector<MathLine> steps;
    steps.push_back(std::move(root).Line());
    steps.push_back(std::move(LineBuilder()
                                  .Variable()
                                  .Text(kEqualsSign)
                                  .Append(PlusMinusOver(
                                      -p, SurdTerm(static_cast<int>(k), static_cast<int>(s)), 1)))
                        .Line());
    // A whole root such as q 9 leaves rational roots, so the pair is split: "x + 2 = ±3", then "x
    // = −2 ± 3", then the two roots from the standard form, "x = −5, 1".
    if (s == 1) {
        const auto [a, b, c] = Standard(equation);
        steps.push_back(RootsAnswer(QuadraticRoots(a, b, c)));
    }
    return steps;
}

std::vector<MathLine> FormulaKindSteps(const GeneralEquation& equation) {
    const auto [a, b, c] = equation;
    // For a 2, b 5 and c 1, b is odd: numerator −5, denominator 4 and radicand 25 − 8 = 17. The
    // first line reads "x = (−5 ± √(5² − 4 × 2 × 1))/(2 × 2)", followed by "= (−5 ± √17)/4". The
    // radicand is formed in 64 bits.
    const bool half = b % 2 == 0;
    // x = (−b′ ± √(b′² − ac))/a for an even b = 2b′, otherwise x = (−b ± √(b² − 4ac))/2a.
    const int shown = half ? b / 2 : b;
    const int numerator = -shown;
    const int denominator = half ? a : 2 * a;
    const std::int64_t radicand = std::int64_t{shown} * shown - std::int64_t{half ? 1 : 4} * a * c;

    LineBuilder under;
    AppendSquareOf(under, shown);
    under.Text(kMinusSign);
    if (!half) {
        under.Number(4).Text(" × ");
    }
    // The "a ×" factor is left out only for an even b with a = 1, where the radicand reads b′² −
    // c.
    if (!half || a != 1) {
        under.Number(a).Text(" × ");
    }
    AppendFactorOf(under, c);
    LineBuilder top;
    top.Number(numerator).Text(" ").Text(kPlusMinus).Text(" ").Radical(std::move(under).Line());
    LineBuilder bottom;
    if (half) {
        bottom.Number(a);
    } else {
        bottom.Number(2).Text(" × ").Number(a);
    }
    std::vector<MathLine> steps;
    steps.push_back(std::move(LineBuilder()
                                  .Variable()
                                  .Text(kEqualsSign)
                                  .Fraction(std::move(top).Line(), std::move(bottom).Line()))
                        .Line());

    // A zero radicand gives a double root. For a 4, b 4 and c 1: numerator −2, denominator 4, so
    // "= −2/4" and then, with gcd 2, "= −1/2".
    const auto [k, s] = SplitSquareFactor(radicand);
    const int whole = static_cast<int>(k);
    if (s == 1) {
        if (whole == 0) {
            steps.push_back(Continued(Rational(numerator, denominator)));
            const int g = static_cast<int>(Gcd(numerator, denominator));
            if (g > 1) {
                steps.push_back(Continued(Rational(numerator / g, denominator / g)));
            }
        } else {
            // A whole nonzero root splits the pair. For a 3, b −5 and c 2: radicand 1, so the line
            // is "= (5 ± 1)/6", followed by the answer "x = 2/3, 1".
            steps.push_back(Continued(PlusMinusOver(numerator, SurdTerm(whole, 1), denominator)));
            steps.push_back(RootsAnswer(QuadraticRoots(a, b, c)));
        }
        return steps;
    }
    // For a 4, b 4 and c −1: radicand 4 + 4 = 8 splits to 2√2. The steps read "(−2 ± √8)/4", then
    // "(−2 ± 2√2)/4", and the gcd of −2, 2 and 4 is 2, giving "(−1 ± √2)/2".
    const int root = static_cast<int>(s);
    steps.push_back(
        Continued(PlusMinusOver(numerator, SurdTerm(1, static_cast<int>(radicand)), denominator)));
    if (whole > 1) {
        steps.push_back(Continued(PlusMinusOver(numerator, SurdTerm(whole, root), denominator)));
    }
    const int g = static_cast<int>(Gcd(Gcd(numerator, whole), denominator));
    if (g > 1) {
        steps.push_back(
            Continued(PlusMinusOver(numerator / g, SurdTerm(whole / g, root), denominator / g)));
    }
    return steps;
}

std::vector<MathLine> ArrangedKindSteps(const ArrangedEquation& equation) {
    std::vector<MathLine> steps;
    const GeneralEquation arranged = Arranged(equation);
    steps.push_back(
        std::move(LineBuilder().Prose(equation.form == ArrangedForm::kMoved ? "移項して整理すると"
                                                                            : "展開して整理すると"))
            .Line());
    steps.push_back(Equation(arranged.a, arranged.b, arranged.c));
    GeneralEquation current = arranged;
    // A negative x² coefficient is made positive by negating all three coefficients, with its own
    // prose line and equation.
    if (current.a < 0) {
        current = {-current.a, -current.b, -current.c};
        steps.push_back(std::move(LineBuilder().Prose("両辺に −1 をかけると")).Line());
        steps.push_back(Equation(current.a, current.b, current.c));
    }
    const GeneralEquation reduced = Reduced(arranged);
    // Reduced works from the arranged equation and is compared with the sign-corrected one. When
    // they differ, the divisor shown is current.a / reduced.a.
    if (reduced != current) {
        steps.push_back(DivisionLine(current.a / reduced.a));
        steps.push_back(Equation(reduced.a, reduced.b, reduced.c));
    }
    const auto [a, b, c] = reduced;
    std::vector<MathLine> rest;
    // The reduced coefficients choose the method. No x-term means ax² = −c, always with the x²
    // line. For a = 1, a whole discriminant means factoring. A surd discriminant with even b uses
    // kind 2's formula. Every other case uses the general formula.
    if (b == 0) {
        rest = TakeSquareRoot(a, -c, true);
    } else if (a == 1) {
        const auto [k, s] = SplitSquareFactor(std::int64_t{b} * b - std::int64_t{4} * c);
        if (s == 1) {
            const int whole = static_cast<int>(k);
            // For x² + 2x − 15: the discriminant is 4 + 60 = 64 and whole is 8, so r1 = (−2 − 8)/2
            // = −5 and r2 = 3. m is 1, so no division line is repeated.
            rest = FactorSteps({.r1 = (-b - whole) / 2, .r2 = (-b + whole) / 2, .m = 1});
        } else if (b % 2 == 0) {
            // b′² − c is split into q√t for SurdSteps: b 4 and c 1 give 3, so q is 1 and t is 3.
            const auto [q, t] = SplitSquareFactor(std::int64_t{b / 2} * (b / 2) - c);
            rest = SurdSteps(
                {.b = b, .c = c, .p = -b / 2, .q = static_cast<int>(q), .s = static_cast<int>(t)},
                1);
        } else {
            rest = FormulaKindSteps(reduced);
        }
    } else {
        rest = FormulaKindSteps(reduced);
    }
    for (MathLine& line : rest) {
        steps.push_back(std::move(line));
    }
    return steps;
}

}  // namespace kalvenor::sheets
