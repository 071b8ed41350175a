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

#include <vector>

#include "factor_drill.h"
#include "sheet.h"
#include "surd_drill.h"

namespace kalvenor::sheets {

std::vector<MathLine> FactorSteps(const FactorRoots& roots);
std::vector<MathLine> SurdSteps(const SurdEquation& equation, int m);

}  // namespace kalvenor::sheets
