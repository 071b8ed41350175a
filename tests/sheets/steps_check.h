#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kalvenor::sheets {

// Checks of a problem's plain-text lines in whole numbers, read back with the sheet's text reader.

// Whether the answer gives every root of the question once, in ascending order, and nothing else:
// whole roots by putting them in, p ± q√s (s square-free, at least 2) by their sum and product.
testing::AssertionResult SolvesEquation(std::string_view question, std::string_view answer);

// Whether each worked line follows from the one before — a division by the x²-coefficient, a
// factorisation that multiplies out to the equation, the even-coefficient formula with the
// equation's own numbers put in and worked out, a square root taken and simplified — and the last
// one ends at the answer.
testing::AssertionResult AreRightSteps(std::string_view question, std::string_view answer,
                                       const std::vector<std::string>& steps);

}  // namespace kalvenor::sheets
