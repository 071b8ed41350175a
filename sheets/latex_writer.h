#pragma once

#include <string>

#include "sheet.h"

namespace kalvenor::sheets {

// The whole sheet as a LaTeX document for lualatex (LuaTeX-ja): the title, the name line and the
// score box, the instruction, the problems in two columns with room to work under each, then
// unless left out the answer page "解答", and on every page the footer "No. 004242　1/3".
//
// The pages are laid out here rather than by LaTeX: the problems sit in cells of fixed height and
// the answer lines at a fixed pitch, so the number of pages is known before LaTeX runs and the
// footer is right after a single run.
std::string SheetLatex(const Sheet& sheet);

}  // namespace kalvenor::sheets
