#pragma once

// Exact arithmetic on (p + q√s)/r for reading typed answers. Every operation gives a canonical
// value or throws ArithmeticFault: the members are kept within 2⁴⁰ and s within 10⁹, so that a
// comparison can square them without overflow, and anything beyond is refused rather than
// wrapped.

#include <cstdint>

#include "answer_check.h"

namespace kalvenor::answers {

struct ArithmeticFault {
    enum class Kind {
        Overflow,  // a member beyond the limits
        DivideByZero,
        NegativeRoot,  // √ of a negative number
        TwoRadicals,   // a value such as √2 + √3, which is no (p + q√s)/r
    };
    Kind kind;
};

inline constexpr std::int64_t kLargestMember = std::int64_t{1} << 40;
inline constexpr std::int64_t kLargestRadicand = 1'000'000'000;

// The canonical form of (p + q√s)/r for s ≥ 0 and r ≠ 0.
ExactRoot Canonical(std::int64_t p, std::int64_t q, std::int64_t s, std::int64_t r);
bool IsCanonical(const ExactRoot& x);

ExactRoot Rational(std::int64_t numerator, std::int64_t denominator = 1);
ExactRoot Plus(const ExactRoot& x, const ExactRoot& y);
ExactRoot Minus(const ExactRoot& x, const ExactRoot& y);
ExactRoot Negated(const ExactRoot& x);
ExactRoot Times(const ExactRoot& x, const ExactRoot& y);
ExactRoot DividedBy(const ExactRoot& x, const ExactRoot& y);
ExactRoot SquareRoot(const ExactRoot& x);

inline bool IsRational(const ExactRoot& x) {
    return x.q == 0;
}

// −1, 0 or 1 as x is below, at or above 0.
int Sign(const ExactRoot& x);

std::int64_t Gcd(std::int64_t a, std::int64_t b);

}  // namespace kalvenor::answers
