#pragma once

// A worksheet: problems of the drill's kinds in blocks, each with its answer and worked steps, all
// decided by the sheet number and the options, so that the same number and options bring back the
// same sheet anywhere. The sheet holds mathematics as pieces (an italic x, a superscript, a
// radical over its radicand); each writer — plain text, LaTeX, the page painter — sets the same
// pieces in its own way.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exact_root.h"

namespace kalvenor::sheets {

// One piece of a line of mathematics.
//   Text         digits, signs and punctuation as written: "−5", " + ", " = ", "(", ", ", "±"
//                (U+2212 for minus, U+00B1 for ±, ASCII digits, a space each side of a binary sign)
//   Variable     the unknown x, set in italics
//   Superscript  text raised after the piece before it: the square's "2"
//   Radical      a root sign whose bar covers the pieces in `radicand`
//   Prose        Japanese words of a worked step, set upright: "両辺を", "で割ると"
//   Fraction     `numerator` over `denominator`, stacked on the page, "(−5 ± √17)/4" in text; a
//                negative fraction is a Text "−" before it: −3/2
struct MathPiece {
    enum class Kind { Text, Variable, Superscript, Radical, Prose, Fraction };

    Kind kind = Kind::Text;
    std::string text;                    // UTF-8; empty for Variable, Radical and Fraction
    std::vector<MathPiece> radicand;     // Radical only
    std::vector<MathPiece> numerator;    // Fraction only
    std::vector<MathPiece> denominator;  // Fraction only

    friend bool operator==(const MathPiece&, const MathPiece&) = default;
};

using MathLine = std::vector<MathPiece>;

enum class Paper { A4, B5 };

// B5 is the JIS size Japanese schools use (182 × 257 mm), not ISO B5 (176 × 250 mm).
struct PaperSize {
    int widthMm;
    int heightMm;
};
constexpr PaperSize SizeOf(Paper paper) {
    return paper == Paper::B5 ? PaperSize{182, 257} : PaperSize{210, 297};
}

struct SheetOptions {
    std::vector<int> kinds{1};  // numbers of kinds.h, in the order their blocks appear
    int count = 20;             // within kinds.h's kCountLimits
    std::uint32_t number = 1;   // within kinds.h's kNumberLimits
    std::string title;          // empty: the default title
    Paper paper = Paper::A4;
    bool answers = true;  // the answer page
    bool steps = false;   // worked solutions on the answer page

    friend bool operator==(const SheetOptions&, const SheetOptions&) = default;
};

struct SheetProblem {
    int kind = 1;                  // its number in kinds.h
    MathLine question;             // x² + 2x − 15 = 0
    MathLine answer;               // x = −5, 3
    std::vector<MathLine> steps;   // the worked lines, ending at the answer
    std::vector<ExactRoot> roots;  // the answer's roots, ascending, a double root once

    friend bool operator==(const SheetProblem&, const SheetProblem&) = default;
};

struct Sheet {
    SheetOptions options;
    std::vector<SheetProblem> problems;  // numbered (1), (2), … in this order
};

// The sheet's fixed texts, shared by every writer.
inline constexpr char kDefaultTitle[] = "２次方程式　練習プリント";
inline constexpr char kNameLine[] = "　　月　　日　　組　　番　名前";
inline constexpr char kScoreBox[] = "　　点";
inline constexpr char kInstruction[] = "次の２次方程式を解きなさい。";
inline constexpr char kAnswerHeading[] = "解答";

// The same options always give the same sheet. Options outside their ranges throw
// std::invalid_argument.
Sheet MakeSheet(const SheetOptions& options);

// How many problems each of `blocks` blocks holds: as even as can be, the first blocks taking what
// is left over.
std::vector<int> BlockSizes(int count, int blocks);

// "(3)": the label of the problem at `index` (from 0), on the problems and the answers alike.
std::string ProblemLabel(std::size_t index);
// "²" for "2": the digits of an exponent as the superscript characters that every writer sets, so
// that text read back from any of them says "x²".
std::string SuperscriptDigits(std::string_view digits);

// "004242": every sheet number has six digits wherever it is shown.
std::string SheetNumberDigits(std::uint32_t number);
// "No. 004242"
std::string SheetNumberText(std::uint32_t number);
// The title the sheet shows: the options' own, or the default.
std::string SheetTitle(const SheetOptions& options);

}  // namespace kalvenor::sheets
