/*
 * Checks the drill's text writers against exact expected strings, one named case per call. Each
 * case holds a lambda that builds its text, so writers with different argument lists share one
 * parameter type and run only inside the test body. The name lambda at the end turns each case's
 * name into the test's name, so names must stay unique.
 */
#include "equation_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kalvenor {
namespace {

// Case names become gtest test names, so they may hold only letters, digits and underscores.
struct TextCase {
    const char* name;
    std::function<std::string()> build;
    std::string expected;
};

class EquationTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(EquationTextTest, WritesTheExpectedText) {
    EXPECT_EQ(GetParam().build(), GetParam().expected);
}

// The expected texts pin down the format. NumberText gives the magnitude alone, so −15 and 15 both
// give 15. A coefficient of 1 or −1 loses its digit, as in χ2－χ or －χ2. A zero coefficient drops
// its term, leaving χ2＝0 when both are zero. A zero root takes a space where a sign would stand. A
// zero rational part leaves only ±q√s.
INSTANTIATE_TEST_SUITE_P(
    Texts, EquationTextTest,
    testing::Values(
        TextCase{"number_negative", [] { return NumberText(-15); }, "15"},
        TextCase{"number_positive", [] { return NumberText(15); }, "15"},
        TextCase{"number_zero", [] { return NumberText(0); }, "0"},
        TextCase{"monic_2_m15", [] { return MonicEquationText(2, -15); }, "χ2＋2χ－15＝0"},
        TextCase{"monic_m1_0", [] { return MonicEquationText(-1, 0); }, "χ2－χ＝0"},
        TextCase{"monic_0_m121", [] { return MonicEquationText(0, -121); }, "χ2－121＝0"},
        TextCase{"monic_1_1", [] { return MonicEquationText(1, 1); }, "χ2＋χ＋1＝0"},
        TextCase{"monic_m24_144", [] { return MonicEquationText(-24, 144); }, "χ2－24χ＋144＝0"},
        TextCase{"scaled_m4_20_m24", [] { return ScaledEquationText(-4, 20, -24); },
                 "－4χ2＋20χ－24＝0"},
        TextCase{"scaled_3_0_m36", [] { return ScaledEquationText(3, 0, -36); }, "3χ2－36＝0"},
        TextCase{"scaled_m1_1_0", [] { return ScaledEquationText(-1, 1, 0); }, "－χ2＋χ＝0"},
        TextCase{"scaled_2_m1_1", [] { return ScaledEquationText(2, -1, 1); }, "2χ2－χ＋1＝0"},
        TextCase{"scaled_m10_m140_m200", [] { return ScaledEquationText(-10, -140, -200); },
                 "－10χ2－140χ－200＝0"},
        TextCase{"monic_0_1", [] { return MonicEquationText(0, 1); }, "χ2＋1＝0"},
        TextCase{"monic_0_0", [] { return MonicEquationText(0, 0); }, "χ2＝0"},
        TextCase{"monic_0_m1", [] { return MonicEquationText(0, -1); }, "χ2－1＝0"},
        TextCase{"roots_3_m5", [] { return IntegerRootsText(3, -5); }, "χ＝3 , －5"},
        TextCase{"roots_0_7", [] { return IntegerRootsText(0, 7); }, "χ＝ 0 , 7"},
        TextCase{"roots_m2_0", [] { return IntegerRootsText(-2, 0); }, "χ＝－2 ,  0"},
        TextCase{"roots_12_12", [] { return IntegerRootsText(12, 12); }, "χ＝12 , 12"},
        TextCase{"surd_m2_1_3", [] { return SurdRootsText(-2, 1, 3); }, "χ＝－2±√3"},
        TextCase{"surd_0_2_3", [] { return SurdRootsText(0, 2, 3); }, "χ＝±2√3"},
        TextCase{"surd_1_1_2", [] { return SurdRootsText(1, 1, 2); }, "χ＝1±√2"},
        TextCase{"surd_m7_3_7", [] { return SurdRootsText(-7, 3, 7); }, "χ＝－7±3√7"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenor
