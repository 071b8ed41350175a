#pragma once

#include <string>
#include <string_view>

#include "sheet.h"

namespace kalvenor::sheets {

// Text that LaTeX sets as written: its special characters escaped.
std::string LatexText(std::string_view text);

// A line of mathematics as LaTeX: the mathematics in $…$ (x italic, x^{2}, \sqrt{…} whose bar
// covers the radicand, so no brackets), the words of a worked step upright between.
std::string LatexLine(const MathLine& line);

}  // namespace kalvenor::sheets
