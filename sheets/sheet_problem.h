#pragma once

#include "factor_drill.h"
#include "random_source.h"
#include "sheet.h"
#include "surd_drill.h"

namespace kalvenor::sheets {

// A drawn problem as the sheet sets it: the question, the answer and the worked steps.

// Modes 1 and 3: mx² + bx + c = 0 with whole roots.
SheetProblem FactorProblem(int mode, const FactorRoots& roots);
// Modes 2 and 4: the equation times m, roots p ± q√s.
SheetProblem SurdProblem(int mode, const SurdEquation& equation, int m);

// One accepted draw of the drill of `mode` (1 … 4), with the drill's own distribution.
SheetProblem DrawProblem(int mode, UnitSource& source);

}  // namespace kalvenor::sheets
