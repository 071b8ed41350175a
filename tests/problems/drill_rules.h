#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <optional>

namespace kalvenor {

// What the drills promise, said in terms of the mathematics rather than the steps that get there,
// so the generators can be checked against them over every possible draw.

// The multiplier a user sees for each drawn value −10 … 9: the drawn value, except that 0 and 1,
// which would leave nothing to divide out, show as 2.
constexpr std::array<int, 20> kShownMultiplierOfDraw = {
    -10, -9, -8, -7, -6, -5, -4, -3, -2, -1,  // drawn −10 … −1
    2,   2,  2,  3,  4,  5,  6,  7,  8,  9,   // drawn 0 … 9
};

constexpr int ShownMultiplier(int drawn) {
    return kShownMultiplierOfDraw.at(static_cast<std::size_t>(drawn + 10));
}

// A drawn constant of 0 would make the search's x² + bx = 0 factor, so it counts as 1.
constexpr int ShownConstant(int drawn) {
    return drawn == 0 ? 1 : drawn;
}

// x² + bx + c = 0 as the user reads it.
struct MonicEquation {
    int b;
    int c;
};

constexpr MonicEquation EquationWithRoots(int r1, int r2) {
    return {.b = -(r1 + r2), .c = r1 * r2};
}

// The fifteen equations with a large constant term that are set all the same, being worth knowing
// by heart: x² − k² = 0, (x − k)² = 0 and (x + k)² = 0 for k = 11 … 15.
constexpr bool IsKnownByHeart(MonicEquation e) {
    for (int k = 11; k <= 15; ++k) {
        const bool difference = e.b == 0 && e.c == -k * k;
        const bool square = (e.b == -2 * k || e.b == 2 * k) && e.c == k * k;
        if (difference || square) {
            return true;
        }
    }
    return false;
}

// An equation of two whole roots is set when it is known by heart, or when its roots differ (its
// discriminant is positive) and its constant term is at most 120 in size.
constexpr bool FactorRootsKept(int r1, int r2) {
    const MonicEquation e = EquationWithRoots(r1, r2);
    const int discriminant = e.b * e.b - 4 * e.c;
    return IsKnownByHeart(e) || (discriminant > 0 && std::abs(e.c) <= 120);
}

// Scaled, the same equation is set once more when the constant term the user sees, m·c, is at most
// 200 in size.
constexpr bool ScaledFactorRootsKept(int r1, int r2, int m) {
    return FactorRootsKept(r1, r2) && std::abs(m * EquationWithRoots(r1, r2).c) <= 200;
}

// n = q²·s with s square-free, found from the prime factors of n > 0.
struct SquareAndRest {
    int q;
    int s;
};

constexpr SquareAndRest SplitOffSquare(int n) {
    SquareAndRest split{.q = 1, .s = 1};
    for (int prime = 2; n > 1; ++prime) {
        int power = 0;
        for (; n % prime == 0; n /= prime) {
            ++power;
        }
        for (int i = 0; i < power / 2; ++i) {
            split.q *= prime;
        }
        if (power % 2 == 1) {
            split.s *= prime;
        }
    }
    return split;
}

constexpr bool IsSquareFree(int n) {
    return SplitOffSquare(n).q == 1;
}

struct SurdRoots {
    int p;  // p ± q√s
    int q;
    int s;
};

// The roots of x² + bx + c = 0 (a drawn c of 0 counts as 1) when they are p ± q√s with whole p and
// q and a square-free s from 2 to 50: then b = −2p and c = p² − q²s.
constexpr std::optional<SurdRoots> KeptSurdRoots(int b, int drawnC) {
    const int c = ShownConstant(drawnC);
    if (b % 2 != 0) {
        return std::nullopt;
    }
    const int p = -b / 2;
    const int underRoot = p * p - c;
    if (underRoot <= 0) {
        return std::nullopt;
    }
    const SquareAndRest split = SplitOffSquare(underRoot);
    if (split.s < 2 || split.s > 50) {
        return std::nullopt;
    }
    return SurdRoots{.p = p, .q = split.q, .s = split.s};
}

}  // namespace kalvenor
