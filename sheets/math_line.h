#pragma once

#include <string>
#include <string_view>

#include "exact_root.h"
#include "sheet.h"

namespace kalvenor::sheets {

// Builds a MathLine piece by piece. Neighbouring text is kept in one piece, so the same
// mathematics always makes the same line, whichever way it was put together.
class LineBuilder {
  public:
    LineBuilder& Text(std::string_view text);
    LineBuilder& Number(int value);  // "−5", "12"
    LineBuilder& Variable();
    LineBuilder& Square();
    LineBuilder& Prose(std::string_view words);
    LineBuilder& Radical(MathLine radicand);
    LineBuilder& Fraction(MathLine numerator, MathLine denominator);
    LineBuilder& Append(const MathLine& line);

    MathLine Line() && { return std::move(line_); }
    const MathLine& Line() const& { return line_; }

  private:
    MathLine line_;
};

inline constexpr std::string_view kMinus = "−";  // U+2212
inline constexpr std::string_view kPlusMinus = "±";
inline constexpr std::string_view kPlusSign = " + ";
inline constexpr std::string_view kMinusSign = " − ";
inline constexpr std::string_view kEqualsSign = " = ";

// The digits of a number with U+2212 in front when negative.
std::string SignedNumberText(int value);

// mx² + bx + c, without "= 0"; a term with coefficient 0 is left out, a coefficient of magnitude
// 1 is shown by its sign alone.
MathLine Polynomial(int m, int b, int c);
// mx² + bx + c = 0
MathLine Equation(int m, int b, int c);

// "x = −5, 3", or "x = 12" for a double root; the roots in ascending order.
MathLine IntegerRootsAnswer(int r1, int r2);
// "p ± q√s" with p left out when 0 and q when 1: "−2 ± √3", "±√14", "3 ± 2√5".
MathLine SurdRoots(int p, int q, int s);
// "x = " and SurdRoots.
MathLine SurdRootsAnswer(int p, int q, int s);

// n/d as written, not reduced, for d ≥ 1: "3" when d is 1, "−3/2", "2/4".
MathLine Rational(int n, int d);
// q√s, or √s when q is 1, or q alone when s is 1: what follows a ±.
MathLine SurdTerm(int q, int s);
// "p ± term" over r, p left out when 0 and r when 1: "(−5 ± √17)/4", "±√6/3", "±3/2", "3 ± √5",
// "(5 ± 1)/6".
MathLine PlusMinusOver(int p, const MathLine& term, int r);
// "x = " and the roots as the chapter's kinds finish them: a rational pair split ("x = −3/2, 4"),
// two opposite roots with ± ("x = ±7", "x = ±3/2"), a double root once ("x = −1/2"), a surd pair
// over its one denominator ("x = (−5 ± √17)/4", "x = 3 ± √5", "x = ±√6/3").
MathLine RootsAnswer(const std::vector<ExactRoot>& roots);

}  // namespace kalvenor::sheets
