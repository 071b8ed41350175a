/*
 * Computes exactly with values of the form (p + q√s)/r. Most operations combine the members with
 * overflow-checked Add and Mul and then hand the raw result to Canonical. Canonical takes the
 * square factor out of s, folds a perfect-square root into p, moves the sign onto the numerator,
 * divides by the common gcd and checks the limits. Any overflow, zero divisor, negative radicand
 * or mix of two different radicals throws ArithmeticFault instead of wrapping. Sign avoids
 * overflow by comparing p² with q²s as 128-bit products built from 64-bit halves.
 */
#include "surd_arithmetic.h"

#include <limits>

namespace kalvenor::answers {
namespace {

using Fault = ArithmeticFault::Kind;

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

std::uint64_t Magnitude(std::int64_t a) {
    // Taking the magnitude in unsigned arithmetic lets INT64_MIN give 2⁶³ instead of overflowing,
    // because 0 − x wraps modulo 2⁶⁴.
    return a < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
}

std::int64_t Add(std::int64_t a, std::int64_t b) {
    // The test runs before the sum, and its lower bound also rejects a sum equal to INT64_MIN, so
    // every result stays within ±kInt64Max and can be negated.
    if ((b > 0 && a > kInt64Max - b) || (b < 0 && a < -kInt64Max - b)) {
        throw ArithmeticFault{Fault::Overflow};
    }
    return a + b;
}

std::int64_t Mul(std::int64_t a, std::int64_t b) {
    const std::uint64_t ua = Magnitude(a);
    const std::uint64_t ub = Magnitude(b);
    // Division keeps the test itself from overflowing: ua = 2³², ub = 2³¹ gives kInt64Max/ua = 2³¹
    // − 1 < ub, so the product 2⁶³ is refused.
    if (ua != 0 && ub > static_cast<std::uint64_t>(kInt64Max) / ua) {
        throw ArithmeticFault{Fault::Overflow};
    }
    const auto magnitude = static_cast<std::int64_t>(ua * ub);
    return (a < 0) != (b < 0) ? -magnitude : magnitude;
}

std::int64_t Neg(std::int64_t a) {
    // Negating through Mul makes −INT64_MIN throw, because its magnitude 2⁶³ exceeds kInt64Max/1.
    return Mul(a, -1);
}

// 128-bit unsigned products, written out so that the comparison in Sign needs no compiler
// extension.
struct Wide {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;

    friend auto operator<=>(const Wide&, const Wide&) = default;
};

Wide MulWide(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kLow = 0xffffffffu;
    // Each half-by-half product fits in 64 bits because (2³² − 1)² < 2⁶⁴, and middle adds at most
    // three 32-bit quantities, so its carry is simply shifted into hi.
    const std::uint64_t ll = (a & kLow) * (b & kLow);
    const std::uint64_t lh = (a & kLow) * (b >> 32);
    const std::uint64_t hl = (a >> 32) * (b & kLow);
    const std::uint64_t hh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (ll >> 32) + (lh & kLow) + (hl & kLow);
    return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & kLow)};
}

// w·b; w.hi·b stays small for members within kLargestMember.
Wide MulWide(const Wide& w, std::uint64_t b) {
    Wide product = MulWide(w.lo, b);
    product.hi += w.hi * b;
    return product;
}

}  // namespace

std::int64_t Gcd(std::int64_t a, std::int64_t b) {
    // Euclid's algorithm runs on the magnitudes, e.g. Gcd(−12, 18) = 6, with Gcd(0, 0) = 0; a
    // result of 2⁶³, which comes from INT64_MIN with 0 or with itself, cannot be returned as int64
    // and throws.
    std::uint64_t x = Magnitude(a);
    std::uint64_t y = Magnitude(b);
    while (y != 0) {
        const std::uint64_t rest = x % y;
        x = y;
        y = rest;
    }
    if (x > static_cast<std::uint64_t>(kInt64Max)) {
        throw ArithmeticFault{Fault::Overflow};
    }
    return static_cast<std::int64_t>(x);
}

ExactRoot Canonical(std::int64_t p, std::int64_t q, std::int64_t s, std::int64_t r) {
    if (r == 0) {
        throw ArithmeticFault{Fault::DivideByZero};
    }
    if (s < 0) {
        throw ArithmeticFault{Fault::NegativeRoot};
    }
    if (s > kLargestRadicand) {
        throw ArithmeticFault{Fault::Overflow};
    }
    // A zero root is normalised to q = 0, s = 1, so each rational value has a single
    // representation.
    if (q == 0 || s == 0) {
        q = 0;
        s = 1;
    } else {
        // The square factor is moved into q, as the comment in Times relies on; if s is left at 1,
        // the radical was whole and is added to p, e.g. (1 + 2√1)/3 becomes 3/3 and then 1/1.
        const SquareFactor split = SplitSquareFactor(s);
        q = Mul(q, split.k);
        s = split.s;
        if (s == 1) {
            p = Add(p, q);
            q = 0;
        }
    }
    // The sign moves onto the numerator, so r is positive in every canonical value.
    if (r < 0) {
        p = Neg(p);
        q = Neg(q);
        r = Neg(r);
    }
    // Because r ≠ 0, common is at least 1. Example: (−10 + 2√17)/8 has gcd(10, 2, 8) = 2 and
    // becomes (−5 + √17)/4.
    const std::int64_t common = Gcd(Gcd(p, q), r);
    p /= common;
    q /= common;
    r /= common;
    // The limits are checked only after reduction, so an intermediate value that reduces back into
    // range is still accepted.
    if (Magnitude(p) > kLargestMember || Magnitude(q) > kLargestMember || r > kLargestMember) {
        throw ArithmeticFault{Fault::Overflow};
    }
    return {p, q, s, r};
}

bool IsCanonical(const ExactRoot& x) {
    try {
        return x == Canonical(x.p, x.q, x.s, x.r);
    } catch (const ArithmeticFault&) {
        return false;
    }
}

ExactRoot Rational(std::int64_t numerator, std::int64_t denominator) {
    return Canonical(numerator, 0, 1, denominator);
}

ExactRoot Plus(const ExactRoot& x, const ExactRoot& y) {
    // If one side is rational, its s of 1 is ignored in favour of the other side's radicand.
    if (x.q != 0 && y.q != 0 && x.s != y.s) {
        throw ArithmeticFault{Fault::TwoRadicals};
    }
    // (p + q√s)/r + (p′ + q′√s)/r′ = (pr′ + p′r + (qr′ + q′r)√s)/(rr′).
    return Canonical(Add(Mul(x.p, y.r), Mul(y.p, x.r)), Add(Mul(x.q, y.r), Mul(y.q, x.r)),
                     x.q != 0 ? x.s : y.s, Mul(x.r, y.r));
}

ExactRoot Negated(const ExactRoot& x) {
    // Negating p and q changes neither their gcd with r nor r's sign, so a canonical x stays
    // canonical without calling Canonical.
    return {Neg(x.p), Neg(x.q), x.s, x.r};
}

ExactRoot Minus(const ExactRoot& x, const ExactRoot& y) {
    return Plus(x, Negated(y));
}

ExactRoot Times(const ExactRoot& x, const ExactRoot& y) {
    const std::int64_t r = Mul(x.r, y.r);
    if (x.q == 0 || y.q == 0 || x.s == y.s) {
        const std::int64_t s = x.q != 0 ? x.s : y.s;
        // With a shared s: (p + q√s)(p′ + q′√s) = pp′ + qq′s + (pq′ + qp′)√s.
        return Canonical(Add(Mul(x.p, y.p), Mul(Mul(x.q, y.q), s)),
                         Add(Mul(x.p, y.q), Mul(x.q, y.p)), s, r);
    }
    if (x.p == 0 && y.p == 0) {
        // q√s · q′√s′ = qq′√(ss′): both radicands are square-free and below 10⁹, so the product
        // fits, and Canonical takes out the square they share.
        return Canonical(0, Mul(x.q, y.q), Mul(x.s, y.s), r);
    }
    throw ArithmeticFault{Fault::TwoRadicals};
}

ExactRoot DividedBy(const ExactRoot& x, const ExactRoot& y) {
    if (y.p == 0 && y.q == 0) {
        throw ArithmeticFault{Fault::DivideByZero};
    }
    // 1/((c + d√t)/r) = r(c − d√t)/(c² − d²t), and c² ≠ d²t for a square-free t > 1.
    const std::int64_t norm = Add(Mul(y.p, y.p), Neg(Mul(Mul(y.q, y.q), y.s)));
    // Canonical moves the sign of norm into the numerator. Example: y = 1 + √2 gives norm = −1 and
    // Canonical(1, −1, 2, −1) = −1 + √2.
    const ExactRoot inverse = Canonical(Mul(y.r, y.p), Neg(Mul(y.r, y.q)), y.s, norm);
    // Times can still throw TwoRadicals when x and the inverse carry different radicals and a
    // nonzero p.
    return Times(x, inverse);
}

ExactRoot SquareRoot(const ExactRoot& x) {
    if (x.q != 0) {
        throw ArithmeticFault{Fault::TwoRadicals};
    }
    // Because r > 0, p < 0 is exactly the negative case. Example: √(3/4) becomes Canonical(0, 1,
    // 12, 4), which reduces to √3/2.
    if (x.p < 0) {
        throw ArithmeticFault{Fault::NegativeRoot};
    }
    // √(p/r) = √(pr)/r
    return Canonical(0, 1, Mul(x.p, x.r), x.r);
}

int Sign(const ExactRoot& x) {
    const int pSign = (x.p > 0) - (x.p < 0);
    const int qSign = (x.q > 0) - (x.q < 0);
    // Since r > 0, the value's sign is the numerator's sign; it is immediate whenever q is 0 or p
    // and q√s agree in sign.
    if (qSign == 0 || pSign == qSign) {
        return pSign != 0 ? pSign : qSign;
    }
    if (pSign == 0) {
        return qSign;
    }
    // p and q√s differ in sign: the larger of p² and q²s wins.
    const Wide pp = MulWide(Magnitude(x.p), Magnitude(x.p));
    const Wide qqs =
        MulWide(MulWide(Magnitude(x.q), Magnitude(x.q)), static_cast<std::uint64_t>(x.s));
    // Example: −3 + 2√2 compares 9 with 8, so p wins and the result is −1.
    return pp > qqs ? pSign : qSign;
}

}  // namespace kalvenor::answers
