/*
 * Reads the drill's question and answer texts back into integers by taking fixed tokens from a
 * TextCursor in one set order and giving nothing at the first token that does not fit. Each reader
 * ends by requiring the cursor at its end, so trailing text is refused. The helpers share the
 * text's conventions: a coefficient of size 1 is written by its sign alone, and a zero root is
 * written as a space and 0.
 */
#include "drill_text_reader.h"

#include <array>

#include "text_cursor.h"

namespace kalvenor {
namespace {

constexpr std::string_view kPlus = "＋";
constexpr std::string_view kMinus = "－";
constexpr std::string_view kSquare = "χ2";
constexpr std::string_view kChi = "χ";
constexpr std::string_view kRightHandSide = "＝0";
constexpr std::string_view kAnswerStart = "χ＝";
constexpr std::string_view kSeparator = " , ";
constexpr std::string_view kZeroRoot = " 0";
constexpr std::string_view kPlusMinus = "±";
constexpr std::string_view kRoot = "√";

// +1 for "＋", −1 for "－", 0 for neither.
int TakeSign(TextCursor& cursor) {
    if (cursor.Take(kPlus)) {
        return 1;
    }
    return cursor.Take(kMinus) ? -1 : 0;
}

// The coefficient of χ2 or χ: a magnitude of 1 is shown by the sign alone, so a written
// coefficient is at least 2.
std::optional<int> TakeCoefficient(TextCursor& cursor, int sign) {
    const std::optional<int> digits = cursor.TakeNumber();
    // A written 1 or 0 is refused, since size 1 carries no digits; with no digits the size is 1,
    // so "－χ2" gives −1.
    if (digits && *digits < 2) {
        return std::nullopt;
    }
    return sign * digits.value_or(1);
}

// A whole-number root: " 0", or a magnitude of at least 1 with "－" in front when negative.
std::optional<int> TakeIntegerRoot(TextCursor& cursor) {
    // A zero root must keep its space, so in "χ＝0 , 7" the bare 0 reaches the digit check below
    // and is refused there.
    if (cursor.Take(kZeroRoot)) {
        return 0;
    }
    const int sign = cursor.Take(kMinus) ? -1 : 1;
    const std::optional<int> digits = cursor.TakeNumber();
    if (!digits || *digits == 0) {
        return std::nullopt;
    }
    return sign * *digits;
}

}  // namespace

std::optional<QuestionNumbers> ReadQuestion(std::string_view text) {
    TextCursor cursor(text);
    QuestionNumbers equation{.m = 0, .b = 0, .c = 0};

    // Only "－" may lead; a leading "＋" is left in place, so the χ2 check after it fails.
    const std::optional<int> m = TakeCoefficient(cursor, cursor.Take(kMinus) ? -1 : 1);
    if (!m || !cursor.Take(kSquare)) {
        return std::nullopt;
    }
    equation.m = *m;

    // The sign and number are read before it is known whether χ follows: if it does they were the
    // linear term and the constant is read next; if not they are the constant. For "χ2－9＝0", sign
    // −1 and 9 meet no χ, so b stays 0 and c is −9.
    int sign = TakeSign(cursor);
    std::optional<int> digits = cursor.TakeNumber();
    if (sign != 0 && cursor.Take(kChi)) {
        if (digits && *digits < 2) {
            return std::nullopt;
        }
        equation.b = sign * digits.value_or(1);
        sign = TakeSign(cursor);
        digits = cursor.TakeNumber();
    }
    if (sign != 0) {
        if (!digits || *digits == 0) {
            return std::nullopt;
        }
        equation.c = sign * *digits;
    } else if (digits) {
        return std::nullopt;
    }
    if (!cursor.Take(kRightHandSide) || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return equation;
}

std::optional<IntegerAnswerNumbers> ReadIntegerAnswer(std::string_view text) {
    TextCursor cursor(text);
    if (!cursor.Take(kAnswerStart)) {
        return std::nullopt;
    }
    const std::optional<int> r1 = TakeIntegerRoot(cursor);
    if (!r1 || !cursor.Take(kSeparator)) {
        return std::nullopt;
    }
    const std::optional<int> r2 = TakeIntegerRoot(cursor);
    if (!r2 || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return IntegerAnswerNumbers{.r1 = *r1, .r2 = *r2};
}

std::optional<SurdAnswerNumbers> ReadSurdAnswer(std::string_view text) {
    TextCursor cursor(text);
    if (!cursor.Take(kAnswerStart)) {
        return std::nullopt;
    }
    // The rational part may be absent, as in "χ＝±3√5", giving p 0, q 3 and s 5; a written 0, or a
    // minus with no digits, is refused.
    const int sign = cursor.Take(kMinus) ? -1 : 1;
    const std::optional<int> p = cursor.TakeNumber();
    if ((p && *p == 0) || (sign < 0 && !p) || !cursor.Take(kPlusMinus)) {
        return std::nullopt;
    }
    const std::optional<int> q = TakeCoefficient(cursor, 1);
    if (!q || !cursor.Take(kRoot)) {
        return std::nullopt;
    }
    const std::optional<int> s = cursor.TakeNumber();
    if (!s || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return SurdAnswerNumbers{.p = sign * p.value_or(0), .q = *q, .s = *s};
}

bool UsesOnlyDrillCharacters(std::string_view text) {
    constexpr std::array kSymbols = {kPlus, kMinus,     std::string_view("＝"),
                                     kChi,  kPlusMinus, kRoot};
    TextCursor cursor(text);
    while (!cursor.AtEnd()) {
        // Each pass must take one known token; the || chains stop at the first that matches, and a
        // pass that takes none returns false.
        bool known = cursor.TakeNumber().has_value() || cursor.Take(kSeparator);
        for (std::string_view symbol : kSymbols) {
            known = known || cursor.Take(symbol);
        }
        // A space followed by 0 is a zero root only where the 0 ends the root.
        if (!known && cursor.Take(kZeroRoot)) {
            // The check runs on a copy so that a following separator is left for the next pass to
            // take.
            TextCursor after = cursor;
            known = after.AtEnd() || after.Take(kSeparator);
        }
        if (!known) {
            return false;
        }
    }
    return true;
}

}  // namespace kalvenor
