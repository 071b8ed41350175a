/*
 * QuadraticRoots first makes a positive, then splits the discriminant with SplitSquareFactor and
 * returns rational roots through RationalRoot, or a reduced pair of surd roots over a common
 * denominator.
 */
#include "exact_root.h"

#include <numeric>

namespace kalvenor {

std::int64_t Gcd(std::int64_t a, std::int64_t b) {
    return std::gcd(a, b);
}

ExactRoot RationalRoot(std::int64_t n, std::int64_t d) {
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const std::int64_t g = Gcd(n, d);
    return {n / g, 0, 1, d / g};
}

std::vector<ExactRoot> QuadraticRoots(std::int64_t a, std::int64_t b, std::int64_t c) {
    if (a < 0) {
        a = -a;
        b = -b;
        c = -c;
    }
    const std::int64_t d = b * b - 4 * a * c;
    const auto [k, s] = SplitSquareFactor(d);
    if (s == 1) {
        // (−b ± k)/2a, the smaller first; k = 0 is a double root.
        if (k == 0) {
            return {RationalRoot(-b, 2 * a)};
        }
        return {RationalRoot(-b - k, 2 * a), RationalRoot(-b + k, 2 * a)};
    }
    // Dividing by the gcd of b, k and 2a puts both roots in lowest terms: 2x² + 5x + 1 has k = 1,
    // s = 17 and g = 1, giving (−5 ± √17)/4.
    const std::int64_t g = Gcd(Gcd(b, k), 2 * a);
    const std::int64_t p = -b / g;
    const std::int64_t q = k / g;
    const std::int64_t r = 2 * a / g;
    return {{p, -q, s, r}, {p, q, s, r}};
}

}  // namespace kalvenor
