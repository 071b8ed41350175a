#pragma once

#include <gtest/gtest.h>

#include "drill_problem.h"

namespace kalvenor {

// Whether a problem is mathematically right for what was drawn, judged from its texts read back
// into numbers: the equation has the expected coefficients, the answer's roots solve it and are
// all of its roots, and only the drill's characters are used.

// mx² + bx + c = 0 with the whole roots r1 and r2, r1 written first.
testing::AssertionResult IsRightIntegerProblem(const DrillProblem& problem, int m, int r1, int r2);

// mx² + m·b·x + m·c = 0 with roots p ± q√s, s square-free from 2 to 50.
testing::AssertionResult IsRightSurdProblem(const DrillProblem& problem, int m, int b, int c);

}  // namespace kalvenor
