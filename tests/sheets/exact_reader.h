#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "exact_root.h"

namespace kalvenor::sheets {

// Exact numbers read back from the sheet's text, with their own arithmetic, so that a test can
// check the chapter's fractions and surds without trusting the code that wrote them.

// n/d in lowest terms, d > 0.
struct Fraction {
    std::int64_t n = 0;
    std::int64_t d = 1;
    friend auto operator<=>(const Fraction&, const Fraction&) = default;
};
Fraction MakeFraction(std::int64_t n, std::int64_t d);
bool Less(const Fraction& x, const Fraction& y);

// p + q√s: s square-free and at least 2 when q is not 0, s = 1 when q is 0.
struct Real {
    Fraction p;
    Fraction q;
    std::int64_t s = 1;
    friend auto operator<=>(const Real&, const Real&) = default;
};
Real FromRoot(const ExactRoot& root);

// One value, or the two of a ±, or the roots of a list "2/3, 1": sorted, each once.
using Values = std::vector<Real>;

// An expression of the sheet's lines: numbers with U+2212, " + ", " − ", " ± ", a leading ±,
// " × ", "/", "√" over a number or a bracket, a number before √ multiplying it, "²", brackets.
// Nothing when it does not read, or asks for what these numbers cannot do (a root of a negative
// number, two different radicands added).
std::optional<Values> ReadValues(std::string_view text);

// The roots of ax² + bx + c = 0 worked out exactly: sorted, a double root once.
struct Polynomial {
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::int64_t c = 0;
    friend bool operator==(const Polynomial&, const Polynomial&) = default;
};
std::optional<Values> RootsOf(const Polynomial& polynomial);
// Whether x makes the polynomial 0.
bool IsRoot(const Polynomial& polynomial, const Real& x);

// "left = right" as written on a sheet, in any shape — 2x² = 3(x + 1), (x − 1)(x + 4) = 6,
// x(6 − x) = 8, (x + 2)² = 3x + 10, 2x² + 5x + 1 = 0 — multiplied out: left − right. A
// coefficient 1 written before x or a bracket does not read.
std::optional<Polynomial> ReadPrintedEquation(std::string_view text);

}  // namespace kalvenor::sheets
