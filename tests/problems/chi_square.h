#pragma once

#include <cmath>
#include <cstdlib>

namespace kalvenor {

// Q(a, x), the regularized upper incomplete gamma function: a series below x = a + 1, where Q is
// far from 0 and 1 − P loses nothing that matters, and a continued fraction (modified Lentz)
// above it, where Q is small and must keep its relative precision.
inline double UpperGammaRatio(double a, double x) {
    if (x <= 0.0) {
        return 1.0;
    }
    const double logScale = a * std::log(x) - x - std::lgamma(a);
    constexpr double kPrecision = 1e-15;
    constexpr int kMostTerms = 100000;
    if (x < a + 1.0) {
        double term = 1.0 / a;
        double sum = term;
        for (int n = 1; n < kMostTerms && term > sum * kPrecision; ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return 1.0 - sum * std::exp(logScale);
    }
    constexpr double kTiny = 1e-300;
    double b = x + 1.0 - a;
    double c = 1.0 / kTiny;
    double d = 1.0 / b;
    double fraction = d;
    for (int i = 1; i < kMostTerms; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        d = std::abs(d) < kTiny ? kTiny : d;
        c = b + an / c;
        c = std::abs(c) < kTiny ? kTiny : c;
        d = 1.0 / d;
        fraction *= d * c;
        if (std::abs(d * c - 1.0) < kPrecision) {
            break;
        }
    }
    return std::exp(logScale) * fraction;
}

// The chance that a chi-square variable with the given degrees of freedom is at least statistic.
inline double ChiSquareSurvival(double statistic, int degrees) {
    return UpperGammaRatio(degrees / 2.0, statistic / 2.0);
}

}  // namespace kalvenor
