/*
 * Turns a sheet into plain UTF-8 text. MathLineText walks a line's pieces in order: text and prose
 * are written as they stand, the variable as "x" and superscripts through SuperscriptDigits.
 * Radicals and fractions go through helpers that call MathLineText again on their inner lines,
 * adding brackets only where a flat line would be ambiguous. SheetText builds the title line, the
 * instruction and one line per problem. When answers are on, it then writes the answer heading and
 * the answers, with each answer's steps indented when steps are on.
 */
#include "text_writer.h"

#include <string_view>

namespace kalvenor::sheets {
namespace {

constexpr std::string_view kStepIndent = "  ";

// Passes only a single Text piece made wholly of ASCII digits: "17" passes, while "−3" fails
// because − is not an ASCII digit, so it is written as √(−3).
bool IsPlainNumber(const MathLine& line) {
    return line.size() == 1 && line.front().kind == MathPiece::Kind::Text &&
           line.front().text.find_first_not_of("0123456789") == std::string::npos;
}

// A number under the bar needs no brackets in plain text; anything longer does.
void AppendRadical(std::string& text, const MathLine& radicand) {
    const bool bracketed = !IsPlainNumber(radicand);
    text += "√";
    if (bracketed) {
        text += '(';
    }
    text += MathLineText(radicand);
    if (bracketed) {
        text += ')';
    }
}

// A part of a fraction with a sign or ± between terms needs brackets in a line of text: "(−5 ±
// √17)/4",
// "(−5 ± √(5² − 4 × 2 × 1))/(2 × 2)"; a single term does not: "√6/3", "3/2".
bool IsSingleTerm(const MathLine& part) {
    // Only Text pieces are scanned, and only for the spaced operators and ±. A leading minus
    // written without spaces, as in "−5", leaves a single term, so "−5/4" gets no brackets.
    for (const MathPiece& piece : part) {
        if (piece.kind == MathPiece::Kind::Text && (piece.text.find(" + ") != std::string::npos ||
                                                    piece.text.find(" − ") != std::string::npos ||
                                                    piece.text.find(" × ") != std::string::npos ||
                                                    piece.text.find("±") != std::string::npos)) {
            return false;
        }
    }
    return true;
}

void AppendFractionPart(std::string& text, const MathLine& part) {
    const bool bracketed = !IsSingleTerm(part);
    if (bracketed) {
        text += '(';
    }
    text += MathLineText(part);
    if (bracketed) {
        text += ')';
    }
}

// With the bracketing above, a numerator "−5 ± √17" over a denominator "2 × 2" is written as "(−5
// ± √17)/(2 × 2)".
void AppendFraction(std::string& text, const MathPiece& fraction) {
    AppendFractionPart(text, fraction.numerator);
    text += '/';
    AppendFractionPart(text, fraction.denominator);
}

}  // namespace

std::string MathLineText(const MathLine& line) {
    std::string text;
    for (const MathPiece& piece : line) {
        switch (piece.kind) {
            case MathPiece::Kind::Text:
            case MathPiece::Kind::Prose:
                text += piece.text;
                break;
            case MathPiece::Kind::Variable:
                text += "x";
                break;
            case MathPiece::Kind::Superscript:
                text += SuperscriptDigits(piece.text);
                break;
            case MathPiece::Kind::Radical:
                AppendRadical(text, piece.radicand);
                break;
            case MathPiece::Kind::Fraction:
                AppendFraction(text, piece);
                break;
        }
    }
    return text;
}

std::string SheetText(const Sheet& sheet) {
    // The title and the sheet number are joined by an ideographic space, not an ASCII space.
    std::string text = SheetTitle(sheet.options) + "　" + SheetNumberText(sheet.options.number);
    text += "\n";
    text += kInstruction;
    text += "\n";
    for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
        text += ProblemLabel(i) + " " + MathLineText(sheet.problems[i].question) + "\n";
    }
    // Without answers the text ends here, so steps are never written, even when the steps option
    // is set.
    if (!sheet.options.answers) {
        return text;
    }
    text += kAnswerHeading;
    text += "\n";
    for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
        text += ProblemLabel(i) + " " + MathLineText(sheet.problems[i].answer) + "\n";
        // Steps are only reached through the answers branch, one indented line per MathLine.
        if (sheet.options.steps) {
            for (const MathLine& step : sheet.problems[i].steps) {
                text += std::string(kStepIndent) + MathLineText(step) + "\n";
            }
        }
    }
    return text;
}

}  // namespace kalvenor::sheets
