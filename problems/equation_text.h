#pragma once

#include <string>

namespace kalvenor {

// The texts of questions and answers. Numbers are written as magnitudes in ASCII digits; every
// sign is a separate fullwidth character (＋ －), the variable is χ, its square is written "χ2",
// and the equation ends in "＝0". The only spaces are those of " , " and the one before a zero
// root.

// The digits of |x|, with no sign.
std::string NumberText(int x);

// x² + bx + c = 0
std::string MonicEquationText(int b, int c);
// mx² + bx + c = 0, for m other than 0 and 1.
std::string ScaledEquationText(int m, int b, int c);
// "χ＝r1 , r2"
std::string IntegerRootsText(int r1, int r2);
// "χ＝p±q√s", for q ≥ 1 and s ≥ 2.
std::string SurdRootsText(int p, int q, int s);

}  // namespace kalvenor
