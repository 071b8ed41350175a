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

// Whether each worked line follows from the one before — an equation arranged, multiplied by −1 or
// divided through, a factorisation that multiplies out to the equation, the formula with the
// equation's own numbers put in and worked out, a square root taken and simplified, each "= …"
// equal to what came before, a pair split into its roots — and the last one ends at the answer,
// written the same. The question may be in any printed shape (see ReadPrintedEquation).
testing::AssertionResult AreRightSteps(std::string_view question, std::string_view answer,
                                       const std::vector<std::string>& steps);

// Whether the answer's roots, read exactly, are all the roots of the printed question, each once,
// a list of rational roots in ascending order.
testing::AssertionResult SolvesPrinted(std::string_view question, std::string_view answer);

// Whether the answer is finished as the chapter's kinds write it: s square-free, fractions in
// lowest terms over one positive denominator for both roots, no root in a denominator, a rational
// pair split and ascending, opposite roots with ± (with `opposites` set, the chapter's kinds),
// a double root once.
testing::AssertionResult IsFinishedAnswer(std::string_view answer, bool opposites);

}  // namespace kalvenor::sheets
