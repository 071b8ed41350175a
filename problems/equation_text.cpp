/*
 * Builds question and answer strings from small pieces: each builder reserves room once, then
 * appends fixed UTF-8 symbols and runs of digits, with every sign written as a separate fullwidth
 * character before a magnitude. Equations are written term by term, leaving out zero terms and
 * coefficients of size 1; roots are written as signed numbers, or as p±q√s.
 */
#include "equation_text.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace kalvenor {
namespace {

constexpr std::string_view kChi = "χ";
constexpr std::string_view kSquare = "χ2";
constexpr std::string_view kPlus = "＋";
constexpr std::string_view kMinus = "－";
constexpr std::string_view kEquals = "＝";
constexpr std::string_view kRightHandSide = "＝0";
constexpr std::string_view kPlusMinus = "±";
constexpr std::string_view kRoot = "√";
constexpr std::string_view kRootSeparator = " , ";
constexpr std::string_view kZeroRoot = " 0";

// Room for any question or answer (none is longer than 26 bytes), so that building a text
// allocates once.
constexpr std::size_t kTextCapacity = 48;

std::string EmptyText() {
    std::string text;
    text.reserve(kTextCapacity);
    return text;
}

void AppendNumber(std::string& text, int x) {
    // Twelve bytes hold the ten digits of the largest int magnitude.
    char digits[12];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, std::abs(x));
    text.append(digits, end);
}

std::string_view SignOf(int x) {
    // Zero would take the plus sign, but the callers skip zero terms before asking.
    return x < 0 ? kMinus : kPlus;
}

// A coefficient of magnitude 1 is written by its sign alone: "＋χ", "－χ2".
void AppendTerm(std::string& text, int coefficient, std::string_view power) {
    if (std::abs(coefficient) != 1) {
        AppendNumber(text, coefficient);
    }
    text += power;
}

void AppendConstantTerm(std::string& text, int c) {
    // A zero constant is left out, so b = −5 and c = 0 end as "χ2－5χ＝0".
    if (c != 0) {
        text += SignOf(c);
        AppendNumber(text, c);
    }
    text += kRightHandSide;
}

void AppendLinearTerm(std::string& text, int b) {
    if (b != 0) {
        text += SignOf(b);
        AppendTerm(text, b, kChi);
    }
}

void AppendRoot(std::string& text, int r) {
    // Zero takes the space of kZeroRoot in place of a sign, and a positive root has no sign at
    // all: −2 and 3 give "χ＝－2 , 3".
    if (r == 0) {
        text += kZeroRoot;
        return;
    }
    if (r < 0) {
        text += kMinus;
    }
    AppendNumber(text, r);
}

}  // namespace

std::string NumberText(int x) {
    std::string text;
    AppendNumber(text, x);
    return text;
}

std::string MonicEquationText(int b, int c) {
    std::string text = EmptyText();
    text += kSquare;
    AppendLinearTerm(text, b);
    AppendConstantTerm(text, c);
    return text;
}

std::string ScaledEquationText(int m, int b, int c) {
    std::string text = EmptyText();
    // AppendTerm prints only the magnitude, so a negative m needs its minus here; m = −1 gives
    // "－χ2".
    if (m < 0) {
        text += kMinus;
    }
    AppendTerm(text, m, kSquare);
    AppendLinearTerm(text, b);
    AppendConstantTerm(text, c);
    return text;
}

std::string IntegerRootsText(int r1, int r2) {
    std::string text = EmptyText();
    text += kChi;
    text += kEquals;
    AppendRoot(text, r1);
    text += kRootSeparator;
    AppendRoot(text, r2);
    return text;
}

std::string SurdRootsText(int p, int q, int s) {
    std::string text = EmptyText();
    text += kChi;
    text += kEquals;
    // p = 0 is dropped, giving "χ＝±√5"; q = 1 is left unwritten, while p = 3, q = 2, s = 5 give
    // "χ＝3±2√5".
    if (p != 0) {
        AppendRoot(text, p);
    }
    text += kPlusMinus;
    if (q != 1) {
        AppendNumber(text, q);
    }
    text += kRoot;
    AppendNumber(text, s);
    return text;
}

}  // namespace kalvenor
