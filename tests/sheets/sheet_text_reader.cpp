/*
 * Parses plain-text sheet lines back into numbers, using Cursor, which adds signed numbers and
 * binary signs to TextCursor. Each Read function makes its own Cursor over the text, reads the
 * fixed pieces of its form in order, and returns nullopt at the first mismatch or when text is
 * left over. The helpers Coefficient, TakeSurd, TakeSimplified and TakeFactor read pieces shared
 * by several forms and move the cursor they are given. The readers return the numbers without
 * checking the arithmetic between them; the caller does that.
 */
#include "sheet_text_reader.h"

#include "text_cursor.h"

namespace kalvenor::sheets {
namespace {

// kMinus is the sign fixed to a number, while kMinusSign, with a space each side, is the binary
// operator. Keeping them apart is what tells "−5" from " − 5".
constexpr std::string_view kMinus = "−";
constexpr std::string_view kPlusSign = " + ";
constexpr std::string_view kMinusSign = " − ";
constexpr std::string_view kEquals = " = ";
constexpr std::string_view kSquare = "²";
constexpr std::string_view kRoot = "√";
constexpr std::string_view kPlusMinus = "±";

class Cursor : public TextCursor {
  public:
    using TextCursor::TextCursor;

    // A magnitude with "−" in front when negative; "−0" is not a number.
    std::optional<int> Signed() {
        // If "−" is taken but no number follows, the cursor stays past the sign; every caller
        // gives up on nullopt, so this does no harm.
        const bool negative = Take(kMinus);
        const std::optional<int> magnitude = TakeNumber();
        // Rejecting "−0" means the only form of zero accepted is "0".
        if (!magnitude || (negative && *magnitude == 0)) {
            return std::nullopt;
        }
        return negative ? -*magnitude : *magnitude;
    }

    // " + " is +1, " − " is −1, neither 0.
    int BinarySign() {
        if (Take(kPlusSign)) {
            return 1;
        }
        return Take(kMinusSign) ? -1 : 0;
    }
};

// The coefficient before x or x²: a magnitude of 1 is the sign alone, so one written is at least 2.
std::optional<int> Coefficient(Cursor& cursor) {
    // Cursor(cursor) is a copy, so the number is first peeked at without moving, then taken on the
    // real cursor. "3x" gives 3, a bare "x" gives 1 with nothing taken, and "1x" gives nothing,
    // because a 1 is never written.
    if (auto magnitude = Cursor(cursor).TakeNumber()) {
        cursor.TakeNumber();
        return *magnitude >= 2 ? magnitude : std::nullopt;
    }
    return 1;
}

// "p ± q√s" or "±q√s", where a bare radicand is a number.
std::optional<Surd> TakeSurd(Cursor& cursor) {
    // p stays 0 when the text starts with "±". Otherwise p must be non-zero and followed by " ± ",
    // so "3 ± 2√5" gives {3, 2, 5} and "±√14" gives {0, 1, 14}.
    int p = 0;
    if (!cursor.Take(kPlusMinus)) {
        const std::optional<int> signedP = cursor.Signed();
        if (!signedP || *signedP == 0 || !cursor.Take(" ") || !cursor.Take(kPlusMinus) ||
            !cursor.Take(" ")) {
            return std::nullopt;
        }
        p = *signedP;
    }
    const std::optional<int> q = Coefficient(cursor);
    if (!q || !cursor.Take(kRoot)) {
        return std::nullopt;
    }
    // The radicand is a bare number, with no brackets and no sign.
    const std::optional<int> s = cursor.TakeNumber();
    if (!s) {
        return std::nullopt;
    }
    return Surd{p, *q, *s};
}

// "= p ± q√s" after a root that held a square, or nothing.
std::optional<std::optional<Surd>> TakeSimplified(Cursor& cursor) {
    // The outer optional is empty when the text is malformed, and the inner one is empty when the
    // line simply ends with no simplified form after it.
    if (cursor.AtEnd()) {
        return std::optional<Surd>();
    }
    if (!cursor.Take(kEquals)) {
        return std::nullopt;
    }
    const std::optional<Surd> simplified = TakeSurd(cursor);
    if (!simplified || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return simplified;
}

// "(x − r)" or "(x + r)" with r ≥ 1, giving the root.
std::optional<int> TakeFactor(Cursor& cursor) {
    if (!cursor.Take("(x")) {
        return std::nullopt;
    }
    const int sign = cursor.BinarySign();
    const std::optional<int> r = cursor.TakeNumber();
    if (sign == 0 || !r || *r == 0 || !cursor.Take(")")) {
        return std::nullopt;
    }
    // The root is −sign·r: "(x − 3)" gives 3 and "(x + 5)" gives −5.
    return -sign * *r;
}

}  // namespace

std::optional<Quadratic> ReadEquation(std::string_view text) {
    Cursor cursor(text);
    Quadratic equation{0, 0, 0};
    // The sign of m is taken first because Coefficient reads only magnitudes, so "−x²" gives m =
    // −1.
    const int mSign = cursor.Take(kMinus) ? -1 : 1;
    const std::optional<int> m = Coefficient(cursor);
    if (!m || !cursor.Take("x²")) {
        return std::nullopt;
    }
    equation.m = mSign * *m;
    // The b term is tried on a copy. If no "x" follows the number, the copy is dropped and the
    // same number is read again as c. In "x² − 9 = 0" this gives b = 0 and c = −9; in "x² + 2x −
    // 15 = 0" it gives b = 2 and c = −15.
    int sign = cursor.BinarySign();
    if (sign != 0) {
        Cursor term = cursor;
        const std::optional<int> b = Coefficient(term);
        if (b && term.Take("x")) {
            equation.b = sign * *b;
            cursor = term;
            sign = cursor.BinarySign();
        }
    }
    if (sign != 0) {
        const std::optional<int> c = cursor.TakeNumber();
        // A zero constant is left out of the text, never written as "0", so a written one must be
        // at least 1.
        if (!c || *c == 0) {
            return std::nullopt;
        }
        equation.c = sign * *c;
    }
    if (!cursor.Take(" = 0") || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return equation;
}

std::optional<std::vector<int>> ReadIntegerRoots(std::string_view text) {
    Cursor cursor(text);
    if (!cursor.Take("x = ")) {
        return std::nullopt;
    }
    std::vector<int> roots;
    do {
        const std::optional<int> root = cursor.Signed();
        if (!root) {
            return std::nullopt;
        }
        roots.push_back(*root);
    } while (cursor.Take(", "));
    // At least one root is read and at most two are kept; a third, or anything left over, rejects
    // the line.
    if (!cursor.AtEnd() || roots.size() > 2) {
        return std::nullopt;
    }
    return roots;
}

std::optional<Surd> ReadSurdRoots(std::string_view text) {
    Cursor cursor(text);
    if (!cursor.Take("x = ")) {
        return std::nullopt;
    }
    const std::optional<Surd> roots = TakeSurd(cursor);
    if (!roots || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return roots;
}

std::optional<int> ReadDivision(std::string_view text) {
    Cursor cursor(text);
    if (!cursor.Take("両辺を ")) {
        return std::nullopt;
    }
    const std::optional<int> m = cursor.Signed();
    if (!m || !cursor.Take(" で割ると") || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return m;
}

std::optional<std::vector<int>> ReadFactorised(std::string_view text) {
    Cursor cursor(text);
    std::vector<int> roots;
    // A bare leading "x" is the factor whose root is 0.
    if (cursor.Take("x")) {
        roots.push_back(0);
    }
    for (std::optional<int> root; (root = TakeFactor(cursor));) {
        roots.push_back(*root);
    }
    // A single non-zero factor followed by "²" counts twice. "x² = 0" gives {0}, is not doubled,
    // and so fails the size check.
    if (roots.size() == 1 && roots.front() != 0 && cursor.Take(kSquare)) {
        roots.push_back(roots.front());
    }
    if (roots.size() != 2 || !cursor.Take(" = 0") || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return roots;
}

std::optional<FormulaLine> ReadFormula(std::string_view text) {
    Cursor cursor(text);
    FormulaLine line{};
    // For example, "x = 3 ± √((−3)² + 11) = 3 ± √20 = 3 ± 2√5" gives p = 3, halfB = −3, term = 11,
    // k = 20 and the simplified form {3, 2, 5}.
    const std::optional<int> p = (cursor.Take("x = ") ? cursor.Signed() : std::nullopt);
    if (!p || !cursor.Take(" ± √(")) {
        return std::nullopt;
    }
    line.p = *p;
    const bool bracketed = cursor.Take("(");
    const std::optional<int> halfB = cursor.Signed();
    // Brackets appear exactly when b′ is negative: "(−3)²" passes, while "−3²" and "(3)²" fail.
    if (!halfB || (halfB < 0) != bracketed || (bracketed && !cursor.Take(")")) ||
        !cursor.Take(kSquare)) {
        return std::nullopt;
    }
    line.halfB = *halfB;
    const int sign = cursor.BinarySign();
    const std::optional<int> term = cursor.TakeNumber();
    if (sign == 0 || !term || *term == 0 || !cursor.Take(")") || !cursor.Take(kEquals)) {
        return std::nullopt;
    }
    line.term = sign * *term;
    const std::optional<Surd> unsimplified = TakeSurd(cursor);
    // The middle form must repeat p and have no coefficient before √, so q must be 1, and its
    // radicand becomes k.
    if (!unsimplified || unsimplified->p != line.p || unsimplified->q != 1) {
        return std::nullopt;
    }
    line.k = unsimplified->s;
    const auto simplified = TakeSimplified(cursor);
    if (!simplified) {
        return std::nullopt;
    }
    line.simplified = *simplified;
    return line;
}

std::optional<int> ReadSquareEquals(std::string_view text) {
    Cursor cursor(text);
    if (!cursor.Take("x² = ")) {
        return std::nullopt;
    }
    // Unlike ReadSquareRoot's k, this one may be negative.
    const std::optional<int> k = cursor.Signed();
    if (!k || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return k;
}

std::optional<SquareRootLine> ReadSquareRoot(std::string_view text) {
    Cursor cursor(text);
    if (!cursor.Take("x = ±√")) {
        return std::nullopt;
    }
    // k is unsigned here, and the simplified form after it is optional.
    const std::optional<int> k = cursor.TakeNumber();
    if (!k) {
        return std::nullopt;
    }
    const auto simplified = TakeSimplified(cursor);
    if (!simplified) {
        return std::nullopt;
    }
    return SquareRootLine{*k, *simplified};
}

}  // namespace kalvenor::sheets
