/*
 * Table tests for ReadValues and ReadPrintedEquation, each pairing a sheet-style text with its
 * exact result, or with nothing when the text must not read. Direct checks of RootsOf and IsRoot
 * follow. R builds a rational Real and S a p + q√s one, both through MakeFraction so expected
 * values are in lowest terms.
 */
#include "exact_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kalvenor::sheets {
namespace {

// The readers the chapter's checks rest on must read what is written, and only that.

Real R(std::int64_t n, std::int64_t d) {
    return {MakeFraction(n, d), {0, 1}, 1};
}
Real S(std::int64_t pn, std::int64_t pd, std::int64_t qn, std::int64_t qd, std::int64_t s) {
    return {MakeFraction(pn, pd), MakeFraction(qn, qd), s};
}

struct ValueCase {
    const char* text;
    std::optional<Values> values;
};

TEST(ReadValuesTest, ReadsTheSheetsExpressions) {
    const std::vector<ValueCase> cases = {
        {"(−5 ± √17)/4", Values{S(-5, 4, -1, 4, 17), S(-5, 4, 1, 4, 17)}},
        {"±√6/3", Values{S(0, 1, -1, 3, 6), S(0, 1, 1, 3, 6)}},
        {"±√(2/3)", Values{S(0, 1, -1, 3, 6), S(0, 1, 1, 3, 6)}},
        {"(−2 ± 2√2)/4", Values{S(-1, 2, -1, 2, 2), S(-1, 2, 1, 2, 2)}},
        {"−2 ± 3", Values{R(-5, 1), R(1, 1)}},
        {"(5 ± 1)/6", Values{R(2, 3), R(1, 1)}},
        {"−3/2", Values{R(-3, 2)}},
        {"(−5 ± √(5² − 4 × 2 × 1))/(2 × 2)", Values{S(-5, 4, -1, 4, 17), S(-5, 4, 1, 4, 17)}},
        {"(−2 ± √(2² − 4 × 1))/4", Values{R(-1, 2)}},
        {"(3 ± √((−3)² − 4 × (−1)))/4", Values{S(3, 4, -1, 4, 13), S(3, 4, 1, 4, 13)}},
        {"±√20", Values{S(0, 1, -2, 1, 5), S(0, 1, 2, 1, 5)}},
        {"√(−4)", std::nullopt},
        {"√2 + √3", std::nullopt},
        {"-5", std::nullopt},
        {"(5 ± 1", std::nullopt},
        {"05", std::nullopt},
    };
    for (ValueCase c : cases) {
        if (c.values) {
            // ReadValues returns its values in Sorted's order, so the expected list is put in that
            // same order; c is a copy, so the table is left untouched.
            std::sort(c.values->begin(), c.values->end());
        }
        EXPECT_EQ(ReadValues(c.text), c.values) << c.text;
    }
}

struct EquationCase {
    const char* text;
    std::optional<Polynomial> polynomial;
};

TEST(ReadPrintedEquationTest, MultipliesOutEveryShape) {
    const std::vector<EquationCase> cases = {
        {"x² = 5x + 14", Polynomial{1, -5, -14}},
        {"(x − 1)(x + 4) = 6", Polynomial{1, 3, -10}},
        {"x(x − 3) = 2x − 6", Polynomial{1, -5, 6}},
        {"2x² = 3(x + 1)", Polynomial{2, -3, -3}},
        {"2x² = −3(x + 1)", Polynomial{2, 3, 3}},
        {"(x + 2)² = 3x + 10", Polynomial{1, 1, -6}},
        {"x(6 − x) = 8", Polynomial{-1, 6, -8}},
        {"3x² = 2", Polynomial{3, 0, -2}},
        {"(x − 3)² = 5", Polynomial{1, -6, 4}},
        {"−x² + 18x + 12 = 0", Polynomial{-1, 18, 12}},
        {"1x² = 2", std::nullopt},
        {"x³ = 2", std::nullopt},
        {"x(x²) = 2", std::nullopt},
        {"x² = 5x +", std::nullopt},
    };
    for (const EquationCase& c : cases) {
        EXPECT_EQ(ReadPrintedEquation(c.text), c.polynomial) << c.text;
    }
}

TEST(RootsOfTest, SolvesExactly) {
    // 2x² + 5x + 1 has d = 17, so the roots are (−5 ± √17)/4.
    EXPECT_EQ(RootsOf({2, 5, 1}), (Values{S(-5, 4, -1, 4, 17), S(-5, 4, 1, 4, 17)}));
    EXPECT_EQ(RootsOf({4, 4, 1}), (Values{R(-1, 2)}));
    // x² + 1 has a negative discriminant, so nothing is returned.
    EXPECT_EQ(RootsOf({1, 0, 1}), std::nullopt);
    // ((−1 + √2)/2)² is (3 − 2√2)/4, so 4x² + 4x − 1 = (3 − 2√2) + (−2 + 2√2) − 1 = 0; −1/2 + √2
    // is not a root.
    EXPECT_TRUE(IsRoot({4, 4, -1}, S(-1, 2, 1, 2, 2)));
    EXPECT_FALSE(IsRoot({4, 4, -1}, S(-1, 2, 1, 1, 2)));
}

}  // namespace
}  // namespace kalvenor::sheets
