#pragma once

#include <string>

#include "page_plan.h"
#include "sheet.h"

namespace kalvenor::sheets {

// The whole sheet as a LaTeX document for lualatex (LuaTeX-ja): the title, the name line and the
// score box, the instruction, the problems in columns with room to work under each, then unless
// left out the answer pages "解答", and on every page the footer "No. 004242　1/3".
//
// Every line is placed where `plan` puts it (picture mode, in bp), so the compiled pages hold the
// same problems and answers as the plan's pages, and the footer is right after a single run.
std::string SheetLatex(const Sheet& sheet, const PagePlan& plan);

}  // namespace kalvenor::sheets
