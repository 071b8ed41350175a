#pragma once

// The worked solution of each kind, as a textbook sets it, ending at the answer.
//
// Whole roots (modes 1 and 3), factorised with the factor of the larger root first and a lone x
// always first:
//   (x − 3)(x + 5) = 0      x(x + 9) = 0      x(x − 9) = 0      (x − 12)² = 0
//   x = −5, 3
// Roots p ± q√s (modes 2 and 4), by the formula for an even x-coefficient, b = 2b′:
// x = −b′ ± √(b′² − ac), a being 1 here. b′² is written as a square, in brackets when b′ is
// negative, and −ac as a term of its own sign; the root is then worked out and simplified:
//   x = −2 ± √(2² − 1) = −2 ± √3
//   x = 3 ± √((−3)² + 11) = 3 ± √20 = 3 ± 2√5
// With no x-term the formula would only add 0² and 0 ±, so the square is taken directly:
//   x² = 14     x = ±√14            x² = 12     x = ±√12 = ±2√3
// A scaled equation (modes 3 and 4) is first divided by its multiplier:
//   両辺を −4 で割ると
//   x² − 5x + 6 = 0
//
// The chapter's kinds. A square root taken (kind 5), the x²-coefficient divided over first:
//   x = ±√20 = ±2√5          x² = 2/3, x = ±√(2/3) = ±√6/3          x² = 9/4, x = ±3/2
//   x − 3 = ±√20 = ±2√5, x = 3 ± 2√5          x + 2 = ±3, x = −2 ± 3, x = −5, 1
// The formula (kinds 6 and 7) with the numbers put in, × between them and negatives in brackets,
// b′ = b/2 when b is even; then one step a line, each starting "= ": the root worked out, a square
// taken out of it, the fraction reduced; a root that comes out whole splits the pair:
//   x = (−5 ± √(5² − 4 × 2 × 1))/(2 × 2)          x = (−2 ± √(2² − 4 × (−1)))/4
//   = (−5 ± √17)/4                                = (−2 ± √8)/4
//                                                 = (−2 ± 2√2)/4
//                                                 = (−1 ± √2)/2
//   x = (5 ± √((−5)² − 4 × 3 × 2))/(2 × 3)       x = (−2 ± √(2² − 4 × 1))/4
//   = (5 ± 1)/6                                   = −2/4
//   x = 2/3, 1                                    = −1/2
// Kind 8 is first arranged (移項して整理すると / 展開して整理すると and the equation), made to
// start with a positive x² (両辺に −1 をかけると) and divided by a common factor (両辺を 2
// で割ると); the steps of the form it has come to follow: factorised, kind 2's formula, a square
// root, or the formula of kinds 6 and 7.

#include <vector>

#include "chapter_kinds.h"
#include "factor_drill.h"
#include "sheet.h"
#include "surd_drill.h"

namespace kalvenor::sheets {

std::vector<MathLine> FactorSteps(const FactorRoots& roots);
std::vector<MathLine> SurdSteps(const SurdEquation& equation, int m);
std::vector<MathLine> SquareRootKindSteps(const SquareRootEquation& equation);
std::vector<MathLine> FormulaKindSteps(const GeneralEquation& equation);
std::vector<MathLine> ArrangedKindSteps(const ArrangedEquation& equation);

}  // namespace kalvenor::sheets
