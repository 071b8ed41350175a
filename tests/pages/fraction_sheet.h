/*
 * Builds small math lines through LineBuilder, and from them a sheet of four hand-worked problems,
 * each with a question, an answer and worked lines, repeated in turn up to the asked count.
 * FractionSheet nests the helpers' lines inside fractions and radicals and turns both answers and
 * steps on, so both kinds of line are part of the sheet.
 */
#pragma once

// A hand-made sheet whose answers and worked lines hold fractions as the quadratic formula gives
// them, radicals in numerators included, with lines of plain mathematics and of words between.

#include <utility>

#include "math_line.h"
#include "sheet.h"

namespace kalvenor::test_support {

inline sheets::MathLine Number(int value) {
    return std::move(sheets::LineBuilder().Number(value)).Line();
}

// Text as written: "2 × 2".
inline sheets::MathLine Plain(std::string_view text) {
    return std::move(sheets::LineBuilder().Text(text)).Line();
}

inline sheets::MathLine RootOf(sheets::MathLine radicand) {
    return std::move(sheets::LineBuilder().Radical(std::move(radicand))).Line();
}

// "x = " and `rest`.
inline sheets::MathLine XEquals(const sheets::MathLine& rest) {
    // Answers and worked lines alike start from this one prefix, with rest copied after it.
    return std::move(sheets::LineBuilder().Variable().Text(sheets::kEqualsSign).Append(rest))
        .Line();
}

inline sheets::MathLine Over(sheets::MathLine numerator, sheets::MathLine denominator) {
    return std::move(sheets::LineBuilder().Fraction(std::move(numerator), std::move(denominator)))
        .Line();
}

// −5 ± √17 and −5 ± √(5² − 4 × 2 × 1)
inline sheets::MathLine MinusFivePlusMinusRootOf(sheets::MathLine radicand) {
    return std::move(sheets::LineBuilder()
                         .Number(-5)
                         .Text(" ")
                         .Text(sheets::kPlusMinus)
                         .Text(" ")
                         .Radical(std::move(radicand)))
        .Line();
}

// `count` problems cycling through four answers: x = (−5 ± √17)/4 worked by the formula, x =
// ±√6/3, x = −3/2, 1 and x = −2 ± √3, with worked lines.
inline sheets::Sheet FractionSheet(int count, sheets::Paper paper = sheets::Paper::A4) {
    using sheets::LineBuilder;
    using sheets::MathLine;
    const MathLine rootSeventeen = MinusFivePlusMinusRootOf(Number(17));
    // For 2x² + 5x + 1 the formula gives −5 ± √(25 − 8) over 2 × 2, that is (−5 ± √17)/4;
    // rootSeventeen goes into both the answer and the first step, so it is copied, never moved.
    const MathLine formula = MinusFivePlusMinusRootOf(
        std::move(LineBuilder().Number(5).Square().Text(" − 4 × 2 × 1")).Line());

    sheets::SheetProblem formulaProblem;
    formulaProblem.question = sheets::Equation(2, 5, 1);
    formulaProblem.answer = XEquals(Over(rootSeventeen, Number(4)));
    formulaProblem.steps = {
        XEquals(std::move(LineBuilder()
                              .Append(Over(formula, Plain("2 × 2")))
                              .Text(sheets::kEqualsSign)
                              .Append(Over(rootSeventeen, Number(4))))
                    .Line()),
        formulaProblem.answer,
    };

    sheets::SheetProblem rootProblem;
    rootProblem.question = sheets::Equation(3, 0, -2);
    // 3x² − 2 = 0 gives x² = 2/3, so x = ±√2/√3, which the answer writes with a whole denominator
    // as ±√6/3.
    rootProblem.answer = XEquals(
        std::move(LineBuilder().Text(sheets::kPlusMinus).Append(Over(RootOf(Number(6)), Number(3))))
            .Line());
    rootProblem.steps = {
        std::move(LineBuilder()
                      .Variable()
                      .Square()
                      .Text(sheets::kEqualsSign)
                      .Append(Over(Number(2), Number(3))))
            .Line(),
        XEquals(std::move(LineBuilder()
                              .Text(sheets::kPlusMinus)
                              .Append(Over(RootOf(Number(2)), RootOf(Number(3)))))
                    .Line()),
        rootProblem.answer,
    };

    sheets::SheetProblem negativeProblem;
    negativeProblem.question = sheets::Equation(2, 1, -3);
    // 2x² + x − 3 = (2x + 3)(x − 1), so x = −3/2 or 1; the middle step is a line of words with a
    // number inside.
    negativeProblem.answer = XEquals(
        std::move(LineBuilder().Text(sheets::kMinus).Append(Over(Number(3), Number(2))).Text(", 1"))
            .Line());
    negativeProblem.steps = {
        std::move(LineBuilder().Text("(").Number(2).Variable().Text(" + 3)(").Variable().Text(
                      " − 1) = 0"))
            .Line(),
        std::move(LineBuilder().Prose("両辺を").Number(2).Prose("で割ると")).Line(),
        negativeProblem.answer,
    };

    sheets::SheetProblem surdProblem;
    surdProblem.question = sheets::Equation(1, 4, 1);
    // x² + 4x + 1 = 0 gives −2 ± √(2² − 1) = −2 ± √3, with the answer line taken from
    // SurdRootsAnswer instead of built by hand.
    surdProblem.answer = sheets::SurdRootsAnswer(-2, 1, 3);
    surdProblem.steps = {
        XEquals(
            std::move(LineBuilder()
                          .Number(-2)
                          .Text(" ")
                          .Text(sheets::kPlusMinus)
                          .Text(" ")
                          .Radical(std::move(LineBuilder().Number(2).Square().Text(" − 1")).Line()))
                .Line()),
        surdProblem.answer,
    };

    sheets::Sheet sheet;
    sheet.options.count = count;
    // A fixed sheet number, with answers and worked lines both asked for.
    sheet.options.number = 4242;
    sheet.options.paper = paper;
    sheet.options.answers = true;
    sheet.options.steps = true;
    const sheets::SheetProblem cycle[] = {formulaProblem, rootProblem, negativeProblem,
                                          surdProblem};
    for (int i = 0; i < count; ++i) {
        // Problems repeat in the order of cycle: a count of 6 gives formula, root, negative, surd,
        // formula, root, and a count of zero or less leaves the sheet without problems.
        sheet.problems.push_back(cycle[i % 4]);
    }
    return sheet;
}

}  // namespace kalvenor::test_support
