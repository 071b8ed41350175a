#pragma once

// Which problem and which answer go on which page, where, and in what order: decided once here,
// so that the PDF the page painter writes and the LaTeX compiled by lualatex have the same pages
// with the same problems on them. Both writers only set what the plan gives them.
//
// The plan works in points (1/72 inch: the PDF's unit and LaTeX's "bp"). What it cannot know
// without the faces — how tall the header is, how wide a problem's number, how tall and wide each
// answer with its worked lines — the caller measures and hands over in PlanMeasures; the page
// painter measures with its typesetter, and the program's LaTeX is planned from those same
// measures, so both follow one plan. The LaTeX writer then places every line at the plan's
// baseline (picture mode's \put), so TeX decides no break of its own.
//
// For example, No. 004242, 20 problems of kind 1 on A4 (595 × 842 pt) without answers: the
// painter measures its header at about 110 pt under the 40 pt top margin, leaving about 640 pt
// above the footer's 52 pt. Rows are at least 50 pt, so a column holds 12 and two columns 24: all
// 20 go on page 1, ten rows of about 64 pt, (1)…(10) down the left column at x = 42 pt and
// (11)…(20) down the right at x = 42 + 246.5 + 18 = 306.5 pt. The painter sets "(11)" and its
// equation on that slot's baseline; the LaTeX puts them on the same baseline with
// \put(306.50,-…). One page in both.

#include <cstddef>
#include <vector>

#include "sheet.h"

namespace kalvenor::sheets {

// How far worked lines stand in from their answer, in points.
inline constexpr double kStepIndent = 12;

// An answer block: the answer, then its worked lines when the sheet shows them.
struct AnswerMeasure {
    double width = 0;               // the widest line, the problem's number included
    double height = 0;              // from the block's top to below its last line
    std::vector<double> baselines;  // each line's, from the block's top
};

struct PlanMeasures {
    double headerHeight = 0;   // title, name line, score box and instruction, with space below
    double headingHeight = 0;  // the answers' heading "解答", with space below
    double labelWidth = 0;     // the widest "(n)" and the gap before its equation
    double problemAscent = 0;  // from a problem's top to its baseline
    std::vector<AnswerMeasure> answers;  // one a problem; none without the answer page
};

// One problem or one answer placed on a page. Lines are set on `baselines`: a problem's one, an
// answer's then each worked line's, in points from the page's top; the number "(n)" on the first
// at `left`, the mathematics `labelWidth` further right, worked lines `stepIndent` further still.
struct PlanSlot {
    std::size_t problem = 0;  // from 0
    double left = 0;
    double top = 0;
    double width = 0;  // its column's, or the writing area's for an answer too wide for one
    double height = 0;
    std::vector<double> baselines;
};

struct PlanPage {
    bool answers = false;           // a page of answers, else of problems
    bool header = false;            // the sheet's header at the top: the first problem page
    bool heading = false;           // "解答" at the top: the first answer page
    std::vector<PlanSlot> entries;  // in number order
};

struct PagePlan {
    double width = 0;  // the paper, in points
    double height = 0;
    double left = 0;  // the writing area
    double top = 0;
    double textWidth = 0;
    double bottom = 0;  // nothing below this but the footer
    double footerBaseline = 0;
    int columns = 2;  // the wider papers take more
    double columnWidth = 0;
    double gutter = 0;
    double labelWidth = 0;
    double stepIndent = 0;
    std::vector<PlanPage> pages;
};

// The paper's size in whole points, as a PDF writer rounds it.
double PaperWidthPoints(Paper paper);
double PaperHeightPoints(Paper paper);

PagePlan PlanPages(const Sheet& sheet, const PlanMeasures& measures);

// Measures for a caller with no faces to measure with: generous estimates from the lines'
// lengths. The program plans its LaTeX from the page painter's measures instead.
PlanMeasures EstimatedMeasures(const Sheet& sheet);

}  // namespace kalvenor::sheets
