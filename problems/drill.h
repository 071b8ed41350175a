#pragma once

// How a problem is made: the window asks the generator of the current mode for a DrillProblem.
// Each generator draws whole numbers from a UnitSource through DrawInt, tries attempts until the
// acceptance rules pass — roots drawn and multiplied out for the whole-number modes, coefficients
// drawn and the discriminant split into k√s for the surd modes — and writes the equation and its
// roots with the text builders. Drawing is kept apart from deciding and writing, so the deciding
// and writing can be checked over every possible draw.
//
//   mode 1  MakeFactorDrill        x² + bx + c = 0, whole roots
//   mode 2  MakeSurdDrill          x² + bx + c = 0, roots p ± q√s
//   mode 3  MakeScaledFactorDrill  mx² + bx + c = 0, whole roots
//   mode 4  MakeScaledSurdDrill    mx² + bx + c = 0, roots p ± q√s

#include "drill_problem.h"  // IWYU pragma: export
#include "equation_text.h"  // IWYU pragma: export
#include "factor_drill.h"   // IWYU pragma: export
#include "random_source.h"  // IWYU pragma: export
#include "surd_drill.h"     // IWYU pragma: export
