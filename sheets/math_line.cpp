/*
 * Builds MathLine values: sequences of pieces for text, the variable, superscripts, radicals,
 * fractions and prose. LineBuilder appends pieces, merging a Text or Prose piece into one of the
 * same kind just before it. The free functions build on it to write polynomials, equations and the
 * several textbook forms of roots, each finishing with std::move(builder).Line().
 */
#include "math_line.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kalvenor::sheets {
namespace {

// Fills only kind, text and radicand; Fraction builds its piece directly.
MathPiece Piece(MathPiece::Kind kind, std::string text = {}, MathLine radicand = {}) {
    MathPiece piece;
    piece.kind = kind;
    piece.text = std::move(text);
    piece.radicand = std::move(radicand);
    return piece;
}

// A term after the first: its sign as a binary operator, then its magnitude unless that is 1
// and a variable follows.
void AppendLaterTerm(LineBuilder& line, int coefficient, bool withVariable) {
    // For coefficient −1 with the variable, only the minus sign is written, then x. For c = −15
    // without the variable, the minus sign is followed by 15.
    line.Text(coefficient < 0 ? kMinusSign : kPlusSign);
    if (!withVariable || std::abs(coefficient) != 1) {
        line.Number(std::abs(coefficient));
    }
}

}  // namespace

LineBuilder& LineBuilder::Text(std::string_view text) {
    // Consecutive Text calls merge into one piece, so Number(2).Text(" ") yields the single Text
    // piece "2 ".
    if (!line_.empty() && line_.back().kind == MathPiece::Kind::Text) {
        line_.back().text += text;
    } else {
        line_.push_back(Piece(MathPiece::Kind::Text, std::string(text)));
    }
    return *this;
}

LineBuilder& LineBuilder::Number(int value) {
    return Text(SignedNumberText(value));
}

LineBuilder& LineBuilder::Variable() {
    line_.push_back(Piece(MathPiece::Kind::Variable));
    return *this;
}

LineBuilder& LineBuilder::Square() {
    line_.push_back(Piece(MathPiece::Kind::Superscript, "2"));
    return *this;
}

LineBuilder& LineBuilder::Prose(std::string_view words) {
    if (!line_.empty() && line_.back().kind == MathPiece::Kind::Prose) {
        line_.back().text += words;
    } else {
        line_.push_back(Piece(MathPiece::Kind::Prose, std::string(words)));
    }
    return *this;
}

LineBuilder& LineBuilder::Radical(MathLine radicand) {
    line_.push_back(Piece(MathPiece::Kind::Radical, {}, std::move(radicand)));
    return *this;
}

LineBuilder& LineBuilder::Fraction(MathLine numerator, MathLine denominator) {
    MathPiece fraction;
    fraction.kind = MathPiece::Kind::Fraction;
    fraction.numerator = std::move(numerator);
    fraction.denominator = std::move(denominator);
    line_.push_back(std::move(fraction));
    return *this;
}

// Text and prose are re-added through Text and Prose so they merge at the join; other pieces are
// copied as they are.
LineBuilder& LineBuilder::Append(const MathLine& line) {
    for (const MathPiece& piece : line) {
        if (piece.kind == MathPiece::Kind::Text) {
            Text(piece.text);
        } else if (piece.kind == MathPiece::Kind::Prose) {
            Prose(piece.text);
        } else {
            line_.push_back(piece);
        }
    }
    return *this;
}

std::string SignedNumberText(int value) {
    // kMinus is the sign that belongs to a number, as opposed to kMinusSign, which is written
    // between terms.
    std::string text = value < 0 ? std::string(kMinus) : std::string();
    return text + std::to_string(std::abs(value));
}

// Polynomial(1, 2, −15) writes x², plus sign, 2x, minus sign, 15. m = −1 writes only the minus
// before x², and a zero b or c drops that term.
MathLine Polynomial(int m, int b, int c) {
    LineBuilder line;
    if (m < 0) {
        line.Text(kMinus);
    }
    if (std::abs(m) != 1) {
        line.Number(std::abs(m));
    }
    line.Variable().Square();
    if (b != 0) {
        AppendLaterTerm(line, b, true);
        line.Variable();
    }
    if (c != 0) {
        AppendLaterTerm(line, c, false);
    }
    return std::move(line).Line();
}

MathLine Equation(int m, int b, int c) {
    return std::move(LineBuilder().Append(Polynomial(m, b, c)).Text(kEqualsSign).Number(0)).Line();
}

MathLine IntegerRootsAnswer(int r1, int r2) {
    LineBuilder line;
    // The smaller root comes first, and a double root is written once: (3, −5) gives x = −5, 3,
    // and (2, 2) gives x = 2.
    line.Variable().Text(kEqualsSign).Number(std::min(r1, r2));
    if (r1 != r2) {
        line.Text(", ").Number(std::max(r1, r2));
    }
    return std::move(line).Line();
}

// Writes p ± q√s. p = 0 drops p and the spaces, leaving ±√s, and q = 1 leaves out the 1: (−2, 1,
// 3) gives −2 ± √3.
MathLine SurdRoots(int p, int q, int s) {
    LineBuilder line;
    if (p != 0) {
        line.Number(p).Text(" ");
    }
    line.Text(kPlusMinus);
    if (p != 0) {
        line.Text(" ");
    }
    if (q != 1) {
        line.Number(q);
    }
    line.Radical(std::move(LineBuilder().Number(s)).Line());
    return std::move(line).Line();
}

MathLine SurdRootsAnswer(int p, int q, int s) {
    return std::move(LineBuilder().Variable().Text(kEqualsSign).Append(SurdRoots(p, q, s))).Line();
}

MathLine Rational(int n, int d) {
    LineBuilder line;
    // d = 1 gives a whole number. Otherwise the sign goes outside and the magnitude over d: (−2,
    // 3) gives − followed by the fraction 2/3.
    if (d == 1) {
        line.Number(n);
    } else {
        if (n < 0) {
            line.Text(kMinus);
        }
        line.Fraction(std::move(LineBuilder().Number(std::abs(n))).Line(),
                      std::move(LineBuilder().Number(d)).Line());
    }
    return std::move(line).Line();
}

MathLine SurdTerm(int q, int s) {
    LineBuilder term;
    // q is written unless it is 1, and always when s = 1 so that a bare 1 is not lost; s = 1 drops
    // the radical. (2, 3) gives 2√3, (1, 5) gives √5, and (1, 1) gives 1.
    if (q != 1 || s == 1) {
        term.Number(q);
    }
    if (s != 1) {
        term.Radical(std::move(LineBuilder().Number(s)).Line());
    }
    return std::move(term).Line();
}

MathLine PlusMinusOver(int p, const MathLine& term, int r) {
    LineBuilder numerator;
    // With p ≠ 0 the result is (p ± term)/r; with p = 0 and r = 1 it is ±term; r = 1 leaves out
    // the fraction.
    if (p != 0) {
        numerator.Number(p).Text(" ").Text(kPlusMinus).Text(" ").Append(term);
    } else if (r == 1) {
        numerator.Text(kPlusMinus).Append(term);
    } else {
        // ±√6/3: the sign stays outside, as a textbook writes it.
        return std::move(LineBuilder()
                             .Text(kPlusMinus)
                             .Fraction(term, std::move(LineBuilder().Number(r)).Line()))
            .Line();
    }
    if (r == 1) {
        return std::move(numerator).Line();
    }
    return std::move(LineBuilder().Fraction(std::move(numerator).Line(),
                                            std::move(LineBuilder().Number(r)).Line()))
        .Line();
}

MathLine RootsAnswer(const std::vector<ExactRoot>& roots) {
    LineBuilder line;
    line.Variable().Text(kEqualsSign);
    // roots must hold at least one root; the last root supplies the upper value of a ± form.
    const ExactRoot& first = roots.front();
    // Narrows each int64 field of a root to int for the builders.
    const auto at = [](std::int64_t value) { return static_cast<int>(value); };
    // A single root is written as p/r. When q is nonzero the ± form is built from the last root's
    // p, q, s and r. Two rationals that are negatives of each other over the same r become ±, as
    // −2/3 and 2/3 give ±2/3. Any other pair is listed first, then last, as 2/3, 1.
    if (roots.size() == 1) {
        line.Append(Rational(at(first.p), at(first.r)));
    } else if (first.q != 0) {
        const ExactRoot& upper = roots.back();
        line.Append(PlusMinusOver(at(upper.p), SurdTerm(at(upper.q), at(upper.s)), at(upper.r)));
    } else if (first.p == -roots.back().p && first.r == roots.back().r) {
        const ExactRoot& upper = roots.back();
        line.Append(PlusMinusOver(0, Rational(at(upper.p), 1), at(upper.r)));
    } else {
        line.Append(Rational(at(first.p), at(first.r)))
            .Text(", ")
            .Append(Rational(at(roots.back().p), at(roots.back().r)));
    }
    return std::move(line).Line();
}

}  // namespace kalvenor::sheets
