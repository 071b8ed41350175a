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

// An accepted attempt's numbers: mx² + bx + c = 0 with roots r1 and r2 in the order drawn; m is 1
// for the monic drill.
struct FactorRoots {
    int r1;
    int r2;
    int m = 1;
};

// Draw attempts until one is accepted, and give its numbers; the drills below write them.
FactorRoots DrawFactorRoots(UnitSource& source);
FactorRoots DrawScaledFactorRoots(UnitSource& source);

// The problem for roots r1 and r2, r1 written first.
DrillProblem FactorDrill(int r1, int r2);
DrillProblem ScaledFactorDrill(int r1, int r2, int m);

DrillProblem MakeFactorDrill(UnitSource& source);
DrillProblem MakeScaledFactorDrill(UnitSource& source);

}  // namespace kalvenor
