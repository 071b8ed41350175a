#pragma once

#include "drill_problem.h"
#include "random_source.h"

namespace kalvenor {

// Problems with two whole-number roots, made backwards from the roots. An attempt is a pair of
// drawn roots (and, scaled, a multiplier); the acceptance rules keep the constant term small enough
// to factor by heart, with the squares 121 … 225 let through as x² − k² and (x ± k)².

// Whether drawn roots r1, r2 make an acceptable x² + bx + c = 0.
bool IsFactorAccepted(int r1, int r2);
// Whether drawn roots and a multiplier (already turned from 0 or 1 into 2) make an acceptable
// mx² + bx + c = 0.
bool IsScaledFactorAccepted(int r1, int r2, int m);

// The problem for roots r1 and r2, r1 written first.
DrillProblem FactorDrill(int r1, int r2);
DrillProblem ScaledFactorDrill(int r1, int r2, int m);

// Draw attempts until one is accepted.
DrillProblem MakeFactorDrill(UnitSource& source);
DrillProblem MakeScaledFactorDrill(UnitSource& source);

}  // namespace kalvenor
