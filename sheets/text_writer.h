#pragma once

#include <string>

#include "sheet.h"

namespace kalvenor::sheets {

// A line of mathematics in plain UTF-8: x for the variable, ² for the square, √3 for a radical
// over a number and √(2² − 1) over anything longer.
std::string MathLineText(const MathLine& line);

// The whole sheet as plain UTF-8 text for pasting into a word processor: the title with the sheet
// number, the instruction, one line per problem, then unless left out "解答" and one line per
// answer, each followed (with steps) by its worked lines indented by two spaces.
std::string SheetText(const Sheet& sheet);

}  // namespace kalvenor::sheets
