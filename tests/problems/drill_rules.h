#pragma once

#include <cstdlib>
#include <optional>

namespace kalvenor {

// What the drills promise, said in terms of the mathematics rather than the steps that get there,
// so the generators can be checked against them over every possible draw.

// The multiplier of a scaled equation: a drawn 0 or 1 would leave no scaling to practise.
constexpr int ShownMultiplier(int drawn) {
    return drawn == 0 || drawn == 1 ? 2 : drawn;
}

// A drawn constant of 0 would make the search's x² + bx = 0 factor, so it counts as 1.
constexpr int ShownConstant(int drawn) {
    return drawn == 0 ? 1 : drawn;
}

// Two whole roots are kept when they are different and their product is at most 120 in size, or
// when they are ±k and ±k with k from 11 to 15 (x² − k², (x − k)², (x + k)²).
constexpr bool FactorRootsKept(int r1, int r2) {
    const int k = std::abs(r1);
    const bool squareOfElevenToFifteen = std::abs(r2) == k && k >= 11 && k <= 15;
    return squareOfElevenToFifteen || (r1 != r2 && std::abs(r1 * r2) <= 120);
}

// Scaled, the constant term m·r1·r2 must also stay within 200 in size.
constexpr bool ScaledFactorRootsKept(int r1, int r2, int m) {
    return FactorRootsKept(r1, r2) && std::abs(m * r1 * r2) <= 200;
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
