/*
 * Builds a 100-problem sheet with every kind and worked steps for each of three sheet numbers,
 * writes it as plain text and reads the text back line by line. The layout it expects is a title
 * line carrying the sheet number, the instruction, the numbered questions, the answer heading, and
 * then the numbered answers, each followed by its worked steps indented by two spaces. Nothing may
 * come after the last answer's steps. Each question and answer may use only the characters of the
 * textbook form. Each answer must solve its question, and its steps must pass AreRightSteps.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "sheet.h"
#include "steps_check.h"
#include "text_writer.h"

namespace kalvenor::sheets {
namespace {

// Whole sheets in plain text, read back line by line as a reader of the pasted text would: every
// problem numbered in order, every equation solved by its answer, every worked step right.

std::vector<std::string> Lines(const std::string& text) {
    // std::getline drops each newline and makes no empty last line when the text ends with one, so
    // the final check counts only lines that were really written.
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// "(n) rest" gives rest when n is the expected number.
std::optional<std::string> Numbered(std::string_view line, std::size_t number) {
    // The label carries the whole number, so "(1) " does not match a line starting "(12) ". For
    // number 12, the line "(12) x² = 4" gives "x² = 4".
    std::string label = "(";
    label += std::to_string(number);
    label += ") ";
    if (!line.starts_with(label)) {
        return std::nullopt;
    }
    return std::string(line.substr(label.size()));
}

// Only the characters of the textbook form: ASCII digits, x, the signs, brackets and separators.
bool UsesOnlyMathCharacters(std::string_view text) {
    // The symbols are matched as string prefixes rather than single chars because ², −, ± and √
    // can take several bytes each. Empty text passes.
    constexpr std::string_view kSymbols[] = {"²", "−", "±", "√", "x", "+", "=", "(", ")", ",", " ",
                                             "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    while (!text.empty()) {
        bool known = false;
        for (std::string_view symbol : kSymbols) {
            if (text.starts_with(symbol)) {
                text.remove_prefix(symbol.size());
                known = true;
                break;
            }
        }
        if (!known) {
            return false;
        }
    }
    return true;
}

// The parameter only chooses the sheet number; the kinds, count and steps stay the same.
SheetOptions AllKinds(std::uint32_t number) {
    SheetOptions options;
    options.kinds = {1, 2, 3, 4};
    options.count = 100;
    options.number = number;
    options.steps = true;
    return options;
}

class SheetTextReadBackTest : public testing::TestWithParam<std::uint32_t> {};

TEST_P(SheetTextReadBackTest, EveryEquationIsSolvedAndEveryStepIsRight) {
    const SheetOptions options = AllKinds(GetParam());
    const std::vector<std::string> lines = Lines(SheetText(MakeSheet(options)));
    const auto count = static_cast<std::size_t>(options.count);
    // Title, instruction, count questions, heading and count answers make 3 + 2 × count lines, so
    // requiring more than that demands at least one step line somewhere.
    ASSERT_GT(lines.size(), 3 + 2 * count);
    EXPECT_EQ(lines[0], std::string(kDefaultTitle) + "　" + SheetNumberText(options.number));
    EXPECT_EQ(lines[1], kInstruction);
    std::vector<std::string> questions;
    for (std::size_t i = 0; i < count; ++i) {
        const auto question = Numbered(lines[2 + i], i + 1);
        ASSERT_TRUE(question) << lines[2 + i];
        EXPECT_TRUE(UsesOnlyMathCharacters(*question)) << *question;
        questions.push_back(*question);
    }
    ASSERT_EQ(lines[2 + count], kAnswerHeading);
    // Answers start just after the heading. Each answer owns the indented lines below it, taken
    // with the two-space indent removed, up to the next unindented line.
    std::size_t next = 3 + count;
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_LT(next, lines.size());
        const auto answer = Numbered(lines[next++], i + 1);
        ASSERT_TRUE(answer) << lines[next - 1];
        EXPECT_TRUE(UsesOnlyMathCharacters(*answer)) << *answer;
        std::vector<std::string> steps;
        while (next < lines.size() && lines[next].starts_with("  ")) {
            steps.push_back(lines[next++].substr(2));
        }
        EXPECT_TRUE(SolvesEquation(questions[i], *answer));
        EXPECT_TRUE(AreRightSteps(questions[i], *answer, steps));
    }
    // Every line must have been used, so stray text after the last answer's steps fails.
    EXPECT_EQ(next, lines.size());
}

// The three numbers cover a small, a middling and a large sheet number.
INSTANTIATE_TEST_SUITE_P(Numbers, SheetTextReadBackTest, testing::Values(1u, 4242u, 999999u));

}  // namespace
}  // namespace kalvenor::sheets
