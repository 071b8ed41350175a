#include "text_writer.h"

#include <string_view>

namespace kalvenor::sheets {
namespace {

void AppendRadical(std::string& text, const MathLine& radicand);

constexpr std::string_view kStepIndent = "  ";

bool IsPlainNumber(const MathLine& line) {
    return line.size() == 1 && line.front().kind == MathPiece::Kind::Text &&
           line.front().text.find_first_not_of("0123456789") == std::string::npos;
}

std::string SuperscriptText(std::string_view digits) {
    static constexpr std::string_view kSuperscriptDigits[] = {"⁰", "¹", "²", "³", "⁴",
                                                              "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text;
    for (char digit : digits) {
        text += kSuperscriptDigits[digit - '0'];
    }
    return text;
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

std::string ProblemLabel(std::size_t index) {
    std::string label = "(";
    label += std::to_string(index + 1);
    label += ") ";
    return label;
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
                text += SuperscriptText(piece.text);
                break;
            case MathPiece::Kind::Radical:
                AppendRadical(text, piece.radicand);
                break;
        }
    }
    return text;
}

std::string SheetText(const Sheet& sheet) {
    std::string text = SheetTitle(sheet.options) + "　" + SheetNumberText(sheet.options.number);
    text += "\n";
    text += kInstruction;
    text += "\n";
    for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
        text += ProblemLabel(i) + MathLineText(sheet.problems[i].question) + "\n";
    }
    if (!sheet.options.answers) {
        return text;
    }
    text += kAnswerHeading;
    text += "\n";
    for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
        text += ProblemLabel(i) + MathLineText(sheet.problems[i].answer) + "\n";
        if (sheet.options.steps) {
            for (const MathLine& step : sheet.problems[i].steps) {
                text += std::string(kStepIndent) + MathLineText(step) + "\n";
            }
        }
    }
    return text;
}

}  // namespace kalvenor::sheets
