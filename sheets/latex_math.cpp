/*
 * Turns the sheet's MathLine pieces into LaTeX. LatexLine gathers each run of mathematical pieces
 * into one $…$ group and sets the prose pieces between them as escaped text through LatexText.
 * MathPieces renders a gathered run, calling itself for radicands and for fraction parts. MathText
 * respells the Unicode signs found in text pieces.
 */
#include "latex_math.h"

#include <array>
#include <utility>

namespace kalvenor::sheets {
namespace {

// How the sheet's text pieces are written in LaTeX's mathematics; LaTeX spaces binary signs and
// "=" itself, so the spaces of the text form go.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kMathSpellings = {{
    {"−", "-"},
    {"±", "\\pm "},
    {"×", "\\times "},
    {", ", ",\\ "},
    {" ", ""},
}};

std::string MathText(std::string_view text) {
    std::string latex;
    while (!text.empty()) {
        bool spelled = false;
        for (const auto& [from, to] : kMathSpellings) {
            if (text.starts_with(from)) {
                latex += to;
                text.remove_prefix(from.size());
                spelled = true;
                break;
            }
        }
        if (!spelled) {
            // Bytes that no entry matches are copied one at a time and in order, so a UTF-8
            // character outside the table passes through whole.
            latex += text.front();
            text.remove_prefix(1);
        }
    }
    return latex;
}

// The pieces of a line that are mathematics, without the $ around them.
std::string MathPieces(const MathLine& line) {
    std::string latex;
    for (const MathPiece& piece : line) {
        switch (piece.kind) {
            case MathPiece::Kind::Text:
                latex += MathText(piece.text);
                break;
            case MathPiece::Kind::Variable:
                latex += "x";
                break;
            case MathPiece::Kind::Superscript:
                latex += "^{";
                latex += piece.text;
                latex += '}';
                break;
            case MathPiece::Kind::Radical:
                latex += "\\sqrt{";
                latex += MathPieces(piece.radicand);
                latex += '}';
                break;
            case MathPiece::Kind::Fraction:
                latex += "\\frac{";
                latex += MathPieces(piece.numerator);
                latex += "}{";
                latex += MathPieces(piece.denominator);
                latex += '}';
                break;
            // LatexLine splits prose out before calling here, so this case is met only for prose
            // inside a radicand or a fraction, and that prose is dropped.
            case MathPiece::Kind::Prose:
                break;
        }
    }
    return latex;
}

}  // namespace

std::string LatexText(std::string_view text) {
    std::string latex;
    // Escapes byte by byte. Backslash, caret and tilde take text commands ending in {}, so that a
    // letter following them is not swallowed into the command's name.
    for (char c : text) {
        switch (c) {
            case '\\':
                latex += "\\textbackslash{}";
                break;
            case '^':
                latex += "\\textasciicircum{}";
                break;
            case '~':
                latex += "\\textasciitilde{}";
                break;
            case '{':
            case '}':
            case '$':
            case '&':
            case '#':
            case '_':
            case '%':
                latex += '\\';
                latex += c;
                break;
            default:
                latex += c;
        }
    }
    return latex;
}

std::string LatexLine(const MathLine& line) {
    std::string latex;
    MathLine math;
    // Closes the run of math gathered so far. It is called before each prose piece and once at the
    // end, so a line with no prose becomes a single $…$, and an empty run writes no "$$".
    const auto flushMath = [&] {
        if (!math.empty()) {
            latex += '$';
            latex += MathPieces(math);
            latex += '$';
            math.clear();
        }
    };
    for (const MathPiece& piece : line) {
        if (piece.kind == MathPiece::Kind::Prose) {
            flushMath();
            latex += LatexText(piece.text);
        } else {
            math.push_back(piece);
        }
    }
    flushMath();
    return latex;
}

}  // namespace kalvenor::sheets
