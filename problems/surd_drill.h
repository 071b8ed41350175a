#pragma once

#include <optional>

#include "drill_problem.h"
#include "random_source.h"

namespace kalvenor {

// Problems with roots p ± q√s, made forwards: draw b and c of x² + bx + c = 0, take the largest
// square out of the discriminant, and keep the equation when what is left under the root is a
// small square-free s and p and q come out whole.

struct SurdEquation {
    int b;  // x² + bx + c = 0
    int c;
    int p;  // roots p ± q√s
    int q;
    int s;
};

// The accepted equation for drawn b and c (a drawn c of 0 counts as 1), or nothing.
std::optional<SurdEquation> SurdAttempt(int b, int drawnC);

DrillProblem SurdDrill(const SurdEquation& equation);
// The same roots with the equation multiplied through by m.
DrillProblem ScaledSurdDrill(const SurdEquation& equation, int m);

// The accepted equation times the multiplier m.
struct ScaledSurdEquation {
    SurdEquation equation;
    int m;
};

// Draw attempts until one is accepted; the scaled drill then draws its multiplier once.
SurdEquation DrawSurdEquation(UnitSource& source);
ScaledSurdEquation DrawScaledSurdEquation(UnitSource& source);

DrillProblem MakeSurdDrill(UnitSource& source);
DrillProblem MakeScaledSurdDrill(UnitSource& source);

}  // namespace kalvenor
