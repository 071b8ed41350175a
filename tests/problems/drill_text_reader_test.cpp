/*
 * Runs each reader on texts that each break one rule of the accepted forms, and expects every one
 * of them to be refused. Each case names the check to apply through a function pointer, so one
 * parameterised test covers all four readers. The name lambda makes each case's name its test
 * name, so names must stay unique and made only of letters, digits and underscores.
 */
#include "drill_text_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvenor {
namespace {

// The enumeration checks every text by reading it back, so a reader that let a malformed text
// through would hide a fault in the texts. Each of these differs from a right text in one detail.
struct MalformedText {
    const char* name;
    const char* text;
    bool (*readable)(const std::string&);
};

// Each adapter turns a reader's optional result into a bool, so all of them fit the one pointer
// type in MalformedText.
bool QuestionReadable(const std::string& text) {
    return ReadQuestion(text).has_value();
}
bool IntegerAnswerReadable(const std::string& text) {
    return ReadIntegerAnswer(text).has_value();
}
bool SurdAnswerReadable(const std::string& text) {
    return ReadSurdAnswer(text).has_value();
}
// UsesOnlyDrillCharacters already gives a bool; it is wrapped only so that it takes a std::string
// like the others.
bool DrillCharacters(const std::string& text) {
    return UsesOnlyDrillCharacters(text);
}

class MalformedTextTest : public testing::TestWithParam<MalformedText> {};

TEST_P(MalformedTextTest, IsRefused) {
    EXPECT_FALSE(GetParam().readable(GetParam().text));
}

// For instance, "stray_space" is refused because " ,7" is neither " , " nor a space in front of a
// zero root, and "surd_lone_minus" because a minus with no digits after it cannot stand for a
// rational part.
INSTANTIATE_TEST_SUITE_P(
    Readers, MalformedTextTest,
    testing::Values(MalformedText{"square_with_digit_one", "1χ2＋2χ＝0", QuestionReadable},
                    MalformedText{"minus_one_square", "－1χ2＋2χ＝0", QuestionReadable},
                    MalformedText{"leading_plus", "＋3χ2＋2χ＝0", QuestionReadable},
                    MalformedText{"linear_digit_one", "χ2＋1χ－2＝0", QuestionReadable},
                    MalformedText{"zero_constant_written", "χ2＋2χ＋0＝0", QuestionReadable},
                    MalformedText{"ascii_minus", "χ2-2χ＝0", QuestionReadable},
                    MalformedText{"ascii_equals", "χ2＋2χ=0", QuestionReadable},
                    MalformedText{"constant_without_sign", "χ2＋2χ15＝0", QuestionReadable},
                    MalformedText{"space_in_question", "χ2 ＋2χ＝0", QuestionReadable},
                    MalformedText{"zero_root_without_space", "χ＝0 , 7", IntegerAnswerReadable},
                    MalformedText{"positive_root_with_space", "χ＝ 3 , 7", IntegerAnswerReadable},
                    MalformedText{"separator_without_spaces", "χ＝3,7", IntegerAnswerReadable},
                    MalformedText{"leading_zero", "χ＝03 , 7", IntegerAnswerReadable},
                    MalformedText{"surd_factor_one", "χ＝1±1√2", SurdAnswerReadable},
                    MalformedText{"surd_zero_rational_part", "χ＝0±√2", SurdAnswerReadable},
                    MalformedText{"surd_lone_minus", "χ＝－±√2", SurdAnswerReadable},
                    MalformedText{"stray_space", "χ＝3 ,7", DrillCharacters},
                    MalformedText{"ascii_plus", "χ2+2χ＝0", DrillCharacters},
                    MalformedText{"letter_x", "x2＋2x＝0", DrillCharacters}),
    [](const testing::TestParamInfo<MalformedText>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenor
