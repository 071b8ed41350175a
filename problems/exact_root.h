#pragma once

#include <cstdint>
#include <stdexcept>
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

// The whole part of √n, by Newton's method on whole numbers; n ≥ 0.
constexpr std::int64_t WholeSquareRoot(std::int64_t n) {
    if (n < 2) {
        return n;
    }
    std::int64_t x = n;
    std::int64_t y = n / 2 + n % 2;
    while (y < x) {
        x = y;
        y = (x + n / x) / 2;
    }
    return x;
}

// √n = k√s with s square-free: 20 gives {2, 5}, 49 {7, 1}, 0 {0, 1}; throws for n < 0.
struct SquareFactor {
    std::int64_t k;
    std::int64_t s;
};

// Each factor up to the cube root of what is left is divided out and paired; what then remains
// has no factor up to its own cube root, so it is 1, a prime, a product of two primes or the
// square of one, and only the last adds to k. That is at most about a million trial divisions for
// any int64, where trying every factor up to the square root would take billions.
constexpr SquareFactor SplitSquareFactor(std::int64_t n) {
    if (n < 0) {
        throw std::invalid_argument("no real square root");
    }
    if (n == 0) {
        return {0, 1};
    }
    std::int64_t k = 1;
    std::int64_t s = 1;
    // i ≤ n/i/i is i³ ≤ n without the product that would overflow near 2⁶³.
    for (std::int64_t i = 2; i <= n / i / i; i += i == 2 ? 1 : 2) {
        while (n % i == 0) {
            n /= i;
            if (n % i == 0) {
                n /= i;
                k *= i;
            } else {
                s *= i;
            }
        }
    }
    const std::int64_t root = WholeSquareRoot(n);
    if (n > 1 && root * root == n) {
        return {k * root, s};
    }
    return {k, s * n};
}

// The real roots of ax² + bx + c = 0 (a ≠ 0, b² − 4ac ≥ 0), ascending, a double root once.
std::vector<ExactRoot> QuadraticRoots(std::int64_t a, std::int64_t b, std::int64_t c);

// The rational n/d in lowest terms over a positive denominator, as a root; d ≠ 0.
ExactRoot RationalRoot(std::int64_t n, std::int64_t d);

}  // namespace kalvenor
