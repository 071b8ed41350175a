/*
 * Checks the irrational-root drills, MakeSurdDrill for mode 2 and MakeScaledSurdDrill for mode 4,
 * on scripted coefficient draws. It also tests SurdAttempt directly on values past the drawn
 * range. A search attempt draws b and c for χ2 + bχ + c and is kept only when its roots are p ±
 * q√s in whole numbers, with s square-free, above 1 and at most 50. Mode 4 then draws one
 * multiplier. The last test compares SurdAttempt with a brute-force factoring of the discriminant
 * over a wide grid.
 */
#include "surd_drill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "scripted_units.h"

namespace kalvenor {
namespace {

// Draws are listed as the values DrawInt returns; a case lists every draw the generator must
// take, rejected attempts included, and nothing more.
struct SurdCase {
    const char* name;
    std::vector<int> coefficients;  // b, c per search attempt
    const char* question;
    const char* answer;
};

// Every scripted value is a CoefficientUnit; the mode 4 multiplier is appended separately.
ScriptedUnits ScriptCoefficients(const std::vector<int>& coefficients) {
    ScriptedUnits units;
    for (int coefficient : coefficients) {
        units.Append(CoefficientUnit(coefficient));
    }
    return units;
}

class SurdDrillTest : public testing::TestWithParam<SurdCase> {};

TEST_P(SurdDrillTest, MakesTheProblemFromTheDraws) {
    ScriptedUnits units = ScriptCoefficients(GetParam().coefficients);
    const DrillProblem problem = MakeSurdDrill(units);
    EXPECT_EQ(problem.question, GetParam().question);
    EXPECT_EQ(problem.answer, GetParam().answer);
    // Using up the script exactly shows each rejected attempt was rejected and the accepted one
    // ended the search.
    EXPECT_EQ(units.Taken(), units.Size());
}

// Rejected searches end with the accepted b = 4, c = 1.
INSTANTIATE_TEST_SUITE_P(
    Mode2, SurdDrillTest,
    testing::Values(
        SurdCase{"discriminant_12", {4, 1}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"no_linear_term", {0, -12}, "χ2－12＝0", "χ＝±2√3"},
        SurdCase{"rational_part_one", {-2, -1}, "χ2－2χ－1＝0", "χ＝1±√2"},
        SurdCase{"zero_constant_counts_as_one", {4, 0}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"zero_discriminant_rejected", {2, 0, 4, 1}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"negative_discriminant_rejected", {0, 5, 4, 1}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"rational_roots_rejected", {4, 3, 4, 1}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"odd_b_rejected", {3, -1, 4, 1}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"odd_b_and_odd_k_rejected", {3, -9, 4, 1}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"square_discriminant_256_rejected", {14, -15, 4, 1}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"radicand_53_rejected", {14, -4, 4, 1}, "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        SurdCase{"discriminant_252", {14, -14}, "χ2＋14χ－14＝0", "χ＝－7±3√7"},
        SurdCase{"discriminant_56", {0, -14}, "χ2－14＝0", "χ＝±√14"},
        SurdCase{"discriminant_60", {2, -14}, "χ2＋2χ－14＝0", "χ＝－1±√15"},
        SurdCase{"discriminant_200", {12, -14}, "χ2＋12χ－14＝0", "χ＝－6±5√2"},
        SurdCase{"two_rejections_then_accepted", {2, 0, 3, -1, -2, -1}, "χ2－2χ－1＝0", "χ＝1±√2"}),
    [](const testing::TestParamInfo<SurdCase>& info) { return std::string(info.param.name); });

// The multiplier stands apart from the coefficients because it belongs to no search attempt.
struct ScaledSurdCase {
    const char* name;
    std::vector<int> coefficients;  // b, c per search attempt
    int multiplier;                 // as drawn, once after the search
    const char* question;
    const char* answer;
};

class ScaledSurdDrillTest : public testing::TestWithParam<ScaledSurdCase> {};

TEST_P(ScaledSurdDrillTest, DrawsTheMultiplierOnceAfterTheSearch) {
    ScriptedUnits units = ScriptCoefficients(GetParam().coefficients);
    // Appended after every search draw: a rejected search must not consume a multiplier, which the
    // last case checks with one rejected search before the 3.
    units.Append(MultiplierUnit(GetParam().multiplier));
    const DrillProblem problem = MakeScaledSurdDrill(units);
    EXPECT_EQ(problem.question, GetParam().question);
    EXPECT_EQ(problem.answer, GetParam().answer);
    EXPECT_EQ(units.Taken(), units.Size());
}

// Worked case: χ2＋4χ＋1 times −1 gives －χ2－4χ－1, and multipliers 0 and 1 become 2, giving 2χ2＋8χ＋2.
// The roots −2 ± √3 never change with the multiplier.
INSTANTIATE_TEST_SUITE_P(
    Mode4, ScaledSurdDrillTest,
    testing::Values(
        ScaledSurdCase{"multiplier_three", {0, -12}, 3, "3χ2－36＝0", "χ＝±2√3"},
        ScaledSurdCase{"multiplier_zero_becomes_two", {4, 1}, 0, "2χ2＋8χ＋2＝0", "χ＝－2±√3"},
        ScaledSurdCase{"multiplier_one_becomes_two", {4, 1}, 1, "2χ2＋8χ＋2＝0", "χ＝－2±√3"},
        ScaledSurdCase{"multiplier_minus_one", {4, 1}, -1, "－χ2－4χ－1＝0", "χ＝－2±√3"},
        ScaledSurdCase{"multiplier_minus_ten", {-2, -1}, -10, "－10χ2＋20χ＋10＝0", "χ＝1±√2"},
        ScaledSurdCase{
            "rejected_search_then_multiplier", {2, 0, 4, 1}, 3, "3χ2＋12χ＋3＝0", "χ＝－2±√3"}),
    [](const testing::TestParamInfo<ScaledSurdCase>& info) {
        return std::string(info.param.name);
    });

// SurdAttempt beyond the coefficients the drill draws: the answer must still be the equation's
// own roots, worked out here by the slow road.
struct AttemptCase {
    const char* name;
    int b;
    int c;
    // Empty when SurdAttempt must reject the pair.
    std::optional<SurdEquation> expected;
};

class SurdAttemptTest : public testing::TestWithParam<AttemptCase> {};

TEST_P(SurdAttemptTest, SplitsTheWholeSquareOutOfAnyDiscriminant) {
    const std::optional<SurdEquation> found = SurdAttempt(GetParam().b, GetParam().c);
    // ASSERT, so an unexpected empty result never reaches the dereference below.
    ASSERT_EQ(found.has_value(), GetParam().expected.has_value());
    if (found) {
        const SurdEquation& e = *GetParam().expected;
        // b and c are compared too, so any change made to the drawn coefficients shows in the
        // result.
        EXPECT_EQ(std::tie(found->b, found->c, found->p, found->q, found->s),
                  std::tie(e.b, e.c, e.p, e.q, e.s));
    }
}

// Worked values, with d = b² − 4c: 0, −16 gives 64 = 8², a whole square, so there is no surd. 0,
// −72 gives 288 = 12²·2, so q = 6 and s = 2. 0, −53 gives 212 = 2²·53, with s past 50. 100, 2500 −
// 47·81 gives 4·3807 = 18²·47, so p = −50 and q = 9. The last case squares −2³¹, beyond int, and
// must still come back empty.
INSTANTIATE_TEST_SUITE_P(
    Attempts, SurdAttemptTest,
    testing::Values(
        // (b/2)² − c = 900 + 380 = 1280 = 16²·5: two square factors, 4² and 2², to take out.
        AttemptCase{"discriminant_5120", -60, -380, SurdEquation{-60, -380, 30, 16, 5}},
        AttemptCase{"discriminant_4_cubed", 0, -16, std::nullopt},  // x² = 16: whole roots
        AttemptCase{"three_square_factors", 0, -72, SurdEquation{0, -72, 0, 6, 2}},
        AttemptCase{"radicand_above_50", 0, -53, std::nullopt},
        AttemptCase{"radicand_47_times_square", 100, 2500 - 47 * 81,
                    SurdEquation{100, 2500 - 47 * 81, -50, 9, 47}},
        AttemptCase{"largest_ints_no_overflow", -2147483648, -2147483647, std::nullopt}),
    [](const testing::TestParamInfo<AttemptCase>& info) { return std::string(info.param.name); });

// Every pair well past the drawn range, against a reference that finds the largest square
// factor by trying every k from the top down.
TEST(SurdAttemptTest, AgreesWithTheSlowRoadPastTheDrawnRange) {
    // The grid runs far past the drawn range and includes c = 0, which the reference counts as 1
    // as the drill does.
    for (int b = -80; b <= 80; ++b) {
        for (int c = -1200; c <= 400; ++c) {
            // d is built in int64 so b² and 4c cannot overflow.
            const std::int64_t d = std::int64_t{b} * b - 4 * std::int64_t{c == 0 ? 1 : c};
            std::optional<SurdEquation> expected;
            if (d > 0) {
                // k is the largest i with i² dividing d, found by trying every i and keeping the
                // last.
                std::int64_t k = 1;
                for (std::int64_t i = 1; i * i <= d; ++i) {
                    if (d % (i * i) == 0) {
                        k = i;
                    }
                }
                const std::int64_t s = d / (k * k);
                // An even b makes p = −b/2 whole and an even k makes q = k/2 whole. s = 1 would
                // mean rational roots, and s above 50 is out of range. Example: 14, −14 gives d =
                // 252 = 6²·7, so p = −7, q = 3, s = 7.
                if (b % 2 == 0 && k % 2 == 0 && s != 1 && s <= 50) {
                    expected = SurdEquation{b, c == 0 ? 1 : c, -b / 2, int(k / 2), int(s)};
                }
            }
            const std::optional<SurdEquation> found = SurdAttempt(b, c);
            ASSERT_EQ(found.has_value(), expected.has_value()) << b << ", " << c;
            if (found) {
                // Only p, q and s are compared here; b and c are covered by the table above.
                ASSERT_EQ(std::tie(found->p, found->q, found->s),
                          std::tie(expected->p, expected->q, expected->s))
                    << b << ", " << c;
            }
        }
    }
}

}  // namespace
}  // namespace kalvenor
