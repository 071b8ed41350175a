#pragma once

#include "chapter_kinds.h"
#include "factor_drill.h"
#include "sheet.h"
#include "surd_drill.h"

namespace kalvenor::sheets {

// A drawn problem as the sheet sets it: the question, the answer and the worked steps, for the
// kind numbered `kind`.

// Kinds 1 and 3: ax² + bx + c = 0 with whole roots.
SheetProblem FactorProblem(int kind, const FactorRoots& roots);
// Kinds 2 and 4: the equation times m, roots p ± q√s.
SheetProblem SurdProblem(int kind, const SurdEquation& equation, int m);
// Kind 5: ax² = c or (x + p)² = q.
SheetProblem SquareRootProblem(int kind, const SquareRootEquation& equation);
// Kinds 6 and 7: ax² + bx + c = 0 by the formula.
SheetProblem FormulaProblem(int kind, const GeneralEquation& equation);
// Kind 8: an equation to arrange first.
SheetProblem ArrangedProblem(int kind, const ArrangedEquation& equation);

}  // namespace kalvenor::sheets
