#pragma once

#include <cstdint>
#include <vector>

namespace kalvenor {

// A root (p + q√s)/r in lowest terms: r > 0, s square-free, gcd(p, q, r) = 1. A rational root has
// q = 0 and s = 1. −5/2 is {−5, 0, 1, 2}; (−1 + √2)/2 is {−1, 1, 2, 2}; 3 − 2√5 is {3, −2, 5, 1};
// a whole number n is just {n}. In lowest terms equal values have equal members.
struct ExactRoot {
    std::int64_t p = 0;
    std::int64_t q = 0;
    std::int64_t s = 1;
    std::int64_t r = 1;

    friend bool operator==(const ExactRoot&, const ExactRoot&) = default;
};

// The greatest common divisor of the magnitudes; 0 only when both are 0.
std::int64_t Gcd(std::int64_t a, std::int64_t b);

// √n = k√s with s square-free: 20 gives {2, 5}, 49 {7, 1}, 0 {0, 1}; n ≥ 0.
struct SquareFactor {
    std::int64_t k;
    std::int64_t s;
};
SquareFactor SplitSquareFactor(std::int64_t n);

// The real roots of ax² + bx + c = 0 (a ≠ 0, b² − 4ac ≥ 0), ascending, a double root once.
std::vector<ExactRoot> QuadraticRoots(std::int64_t a, std::int64_t b, std::int64_t c);

// The rational n/d in lowest terms over a positive denominator, as a root; d ≠ 0.
ExactRoot RationalRoot(std::int64_t n, std::int64_t d);

}  // namespace kalvenor
