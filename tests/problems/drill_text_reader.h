#pragma once

#include <optional>
#include <string_view>

namespace kalvenor {

// Reads questions and answers back into numbers, so that a test can check the mathematics of a
// problem without trusting how its text was built. The readers accept only the exact forms the
// window shows (no "1" before χ, no "＋" in front, no leading zeros, spaces only where they belong)
// and give nothing for any other text.

struct QuestionNumbers {
    int m;  // mχ2 + bχ + c = 0; m is 1 for a monic question
    int b;
    int c;
};

struct IntegerAnswerNumbers {
    int r1;
    int r2;
};

struct SurdAnswerNumbers {
    int p;  // p ± q√s
    int q;
    int s;
};

std::optional<QuestionNumbers> ReadQuestion(std::string_view text);
std::optional<IntegerAnswerNumbers> ReadIntegerAnswer(std::string_view text);
std::optional<SurdAnswerNumbers> ReadSurdAnswer(std::string_view text);

// Whether text uses only ＋ － ＝ χ ± √, ASCII digits, and spaces and commas only as " , " or as
// the space in front of a zero root.
bool UsesOnlyDrillCharacters(std::string_view text);

}  // namespace kalvenor
