/*
 * Checks SplitSquareFactor, which writes n as k²·s with k as large as possible, so s is left
 * square-free. A table covers zero, one, squares, cubes and values near the int64 limit. A
 * brute-force search confirms every n up to 30000, and a negative n must throw
 * std::invalid_argument.
 */
#include "exact_root.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>

namespace kalvenor {
namespace {

struct SplitCase {
    const char* name;
    std::int64_t n;
    std::int64_t k;  // √n = k√s
    std::int64_t s;
};

class SplitSquareFactorTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitSquareFactorTest, TakesOutTheLargestSquare) {
    const SquareFactor split = SplitSquareFactor(GetParam().n);
    // Tying k and s compares both at once and prints both when either is off.
    EXPECT_EQ(std::tie(split.k, split.s), std::tie(GetParam().k, GetParam().s));
}

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
// Each prime keeps its power within int64: 3'037'000'493² and 2'097'143³ stay below 2⁶³ − 1, whose
// square root and cube root lie just above them.
constexpr std::int64_t kPrimeBelowRootOfLargest = 3'037'000'493;
constexpr std::int64_t kPrimeBelowCubeRootOfLargest = 2'097'143;

// Worked values: 72 = 6²·2 gives k = 6, s = 2; 27 = 3²·3 keeps a factor 3 in s; 2⁶¹ = (2³⁰)²·2;
// zero gives k = 0 with s = 1.
INSTANTIATE_TEST_SUITE_P(
    Values, SplitSquareFactorTest,
    testing::Values(SplitCase{"zero", 0, 0, 1}, SplitCase{"one", 1, 1, 1},
                    SplitCase{"prime", 17, 1, 17}, SplitCase{"square_of_prime", 49, 7, 1},
                    SplitCase{"four_times_five", 20, 2, 5},
                    SplitCase{"two_squares_and_a_rest", 72, 6, 2}, SplitCase{"cube", 27, 3, 3},
                    SplitCase{"power_of_two", std::int64_t{1} << 61, std::int64_t{1} << 30, 2},
                    // 2⁶³ − 1 = 7²·73·127·337·92737·649657
                    SplitCase{"largest_int64", kLargest, 7, kLargest / 49},
                    SplitCase{"largest_prime_below_2_to_63", 9'223'372'036'854'775'783, 1,
                              9'223'372'036'854'775'783},
                    // Only a square is left after the trial divisions, its root beyond them all.
                    SplitCase{"square_of_a_large_prime",
                              kPrimeBelowRootOfLargest* kPrimeBelowRootOfLargest,
                              kPrimeBelowRootOfLargest, 1},
                    SplitCase{"four_times_square_of_a_large_prime",
                              4 * 1'518'500'213LL * 1'518'500'213LL, 2 * 1'518'500'213LL, 1},
                    SplitCase{"two_large_primes", 2'147'483'647LL * 2'147'483'629LL, 1,
                              2'147'483'647LL * 2'147'483'629LL},
                    SplitCase{"cube_of_prime_at_the_cube_root",
                              kPrimeBelowCubeRootOfLargest* kPrimeBelowCubeRootOfLargest*
                                  kPrimeBelowCubeRootOfLargest,
                              kPrimeBelowCubeRootOfLargest, kPrimeBelowCubeRootOfLargest}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// Against the slow road: the largest k with k² dividing n, tried from 1 up.
TEST(SplitSquareFactorTest, AgreesWithTryingEverySquare) {
    // Zero is left to the table, where its k is 0; k starts at 1 so a square-free n keeps it.
    for (std::int64_t n = 1; n <= 30'000; ++n) {
        std::int64_t k = 1;
        // Each i with i² dividing n overwrites k, so the last and largest wins: for 72, k goes 2,
        // 3, 6 and s = 72 / 36 = 2.
        for (std::int64_t i = 2; i * i <= n; ++i) {
            if (n % (i * i) == 0) {
                k = i;
            }
        }
        const SquareFactor split = SplitSquareFactor(n);
        const std::int64_t s = n / (k * k);
        // ASSERT stops at the first mismatch and streams n, so one failure names its number
        // instead of flooding the log.
        ASSERT_EQ(std::tie(split.k, split.s), std::tie(k, s)) << n;
    }
}

TEST(SplitSquareFactorTest, RefusesANegativeNumber) {
    // Negative input is refused rather than split, even −4, whose magnitude is 2².
    EXPECT_THROW(SplitSquareFactor(-4), std::invalid_argument);
}

}  // namespace
}  // namespace kalvenor
