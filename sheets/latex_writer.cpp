/*
 * Builds the complete LaTeX source of a sheet. SheetLatex takes the paper's Layout and divides the
 * problems into pages of two columns by a fixed row count. When answers are shown, it divides them
 * into pages by counting lines against each column's capacity. Because the page total is known
 * before any text is written, the Preamble's footer can print "page/total". The first-page header
 * follows, then each problem page, then the answer pages, with \clearpage between them.
 */
#include "latex_writer.h"

#include <algorithm>
#include <vector>

#include "latex_math.h"

namespace kalvenor::sheets {
namespace {

// Problems and answers are numbered down the left column of a page, then down the right.
struct Column {
    // Indices into sheet.problems, in the order they are set.
    std::vector<std::size_t> problems;
};
struct Page {
    std::vector<Column> columns;  // two, the right one possibly empty
};

// The page's measures, in millimetres.
struct Layout {
    PaperSize paper;
    int margin;
    int firstRows;          // problem cells per column on the first page, under the title
    int laterRows;          // on the following pages
    int headerHeight = 50;  // title, name line, score box and instruction
    int answerHeadingHeight = 15;
    int linePitch = 7;

    int TextHeight() const { return paper.heightMm - 2 * margin; }
    // Integer division floors, then one line is taken off. For a text height of 261 mm under the
    // 15 mm heading: (261 − 15) / 7 − 1 = 34 lines.
    int LinesPerColumn(bool underHeading) const {
        // One line is kept spare, for the depth of the last line's radicals and brackets.
        return (TextHeight() - (underHeading ? answerHeadingHeight : 0)) / linePitch - 1;
    }
    // The first page loses the 50 mm header and later pages 4 mm; the rest is shared among the
    // rows, less 1 mm each. For 261 mm and 5 rows: (261 − 50) / 5 − 1 = 41 mm per cell.
    int CellHeight(bool underHeader) const {
        const int rows = underHeader ? firstRows : laterRows;
        return (TextHeight() - (underHeader ? headerHeight : 4)) / rows - 1;
    }
};

Layout LayoutFor(Paper paper) {
    // B5's narrower columns need narrower margins for the longest worked lines.
    return paper == Paper::B5
               ? Layout{.paper = SizeOf(paper), .margin = 14, .firstRows = 4, .laterRows = 6}
               : Layout{.paper = SizeOf(paper), .margin = 18, .firstRows = 5, .laterRows = 7};
}

std::vector<Page> ProblemPages(std::size_t count, const Layout& layout) {
    std::vector<Page> pages;
    // Fills the left column before the right. With 12 problems, 5 first rows and 7 later rows,
    // page 1 holds 0–4 and 5–9, and page 2 holds 10–11 on the left with its right column empty. A
    // count of 0 gives no pages.
    for (std::size_t next = 0; next < count;) {
        const auto rows =
            static_cast<std::size_t>(pages.empty() ? layout.firstRows : layout.laterRows);
        Page page{.columns = {Column{}, Column{}}};
        for (Column& column : page.columns) {
            for (std::size_t row = 0; row < rows && next < count; ++row) {
                column.problems.push_back(next++);
            }
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

std::size_t AnswerLines(const Sheet& sheet, std::size_t problem) {
    // One line for the answer, plus one line for each step when steps are shown.
    return 1 + (sheet.options.steps ? sheet.problems[problem].steps.size() : 0);
}

// An answer and its steps are never split over two columns.
std::vector<Page> AnswerPages(const Sheet& sheet, const Layout& layout) {
    std::vector<Page> pages;
    std::size_t next = 0;
    while (next < sheet.problems.size()) {
        // Only the first answer page sits under the heading, so only its columns lose the
        // heading's height.
        const auto capacity = static_cast<std::size_t>(layout.LinesPerColumn(pages.empty()));
        Page page{.columns = {Column{}, Column{}}};
        for (Column& column : page.columns) {
            for (std::size_t used = 0; next < sheet.problems.size();) {
                const std::size_t lines = AnswerLines(sheet, next);
                // A column stops at the first answer that doesn't fit; the rest go to the right
                // column or to the next page, and answers are never reordered to fill a gap.
                if (used + lines > capacity) {
                    break;
                }
                used += lines;
                column.problems.push_back(next++);
            }
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

std::string Mm(int millimetres) {
    return std::to_string(millimetres) + "mm";
}

// The footer prints the sheet number and \thepage/pages, centred by \hfil on both sides and the
// same on odd and even pages; pages must already be the final total.
std::string Preamble(const Sheet& sheet, const Layout& layout, int pages) {
    std::string latex = "\\documentclass[11pt]{ltjsarticle}\n";
    latex += "\\usepackage[paperwidth=" + Mm(layout.paper.widthMm);
    latex += ",paperheight=" + Mm(layout.paper.heightMm) + ",margin=" + Mm(layout.margin);
    latex += ",footskip=10mm]{geometry}\n";
    latex += "\\usepackage{amsmath}\n";
    // Lets the @ names of LaTeX's internals be used to define the page style "sheet".
    latex += "\\makeatletter\n";
    latex += "\\def\\ps@sheet{\\let\\@oddhead\\@empty\\let\\@evenhead\\@empty";
    latex += "\\def\\@oddfoot{\\hfil " + LatexText(SheetNumberText(sheet.options.number));
    latex += "\\quad\\thepage/" + std::to_string(pages) + "\\hfil}";
    latex += "\\let\\@evenfoot\\@oddfoot}\n";
    latex += "\\makeatother\n";
    latex += "\\pagestyle{sheet}\n";
    latex += "\\setlength{\\parindent}{0pt}\n";
    latex += "\\setlength{\\parskip}{0pt}\n";
    latex += "\\begin{document}\n";
    return latex;
}

std::string FirstPageHeader(const Sheet& sheet) {
    std::string latex = "{\\centering\\LARGE " + LatexText(SheetTitle(sheet.options)) + "\\par}\n";
    latex += "\\vspace{6mm}\n";
    latex += "{\\large " + std::string(kNameLine) + "\\underline{\\hspace{45mm}}}\\hfill";
    // The box is made taller and wider than its text, to leave room for a handwritten score.
    latex +=
        "\\fbox{\\rule{0pt}{9mm}\\Large\\makebox[25mm][r]{" + std::string(kScoreBox) + "}}\\par\n";
    latex += "\\vspace{6mm}\n";
    latex += std::string(kInstruction) + "\\par\n";
    latex += "\\vspace{4mm}\n";
    return latex;
}

std::string ProblemCell(const Sheet& sheet, std::size_t problem, int height) {
    // A minipage of fixed height, so each cell fills exactly `height` mm whatever it holds; this
    // is why ProblemPages can count rows instead of measuring them.
    std::string latex = "\\begin{minipage}[t][" + Mm(height) + "][t]{\\linewidth}";
    latex += ProblemLabel(problem) + "\\quad " + LatexLine(sheet.problems[problem].question);
    latex += "\\end{minipage}\\par\n";
    return latex;
}

// A column is set whole, so that the PDF's text runs down it as the numbers do.
std::string ProblemColumn(const Sheet& sheet, const Column& column, int height) {
    // Two columns of 0.48 of the width, with \hfill between them, leave the gap in the middle.
    std::string latex = "\\begin{minipage}[t]{0.48\\textwidth}\\large\n";
    for (std::size_t problem : column.problems) {
        latex += ProblemCell(sheet, problem, height);
    }
    latex += "\\end{minipage}";
    return latex;
}

std::string ProblemPage(const Sheet& sheet, const Page& page, int height) {
    return ProblemColumn(sheet, page.columns[0], height) + "\\hfill" +
           ProblemColumn(sheet, page.columns[1], height) + "\\par\n";
}

std::string AnswerColumn(const Sheet& sheet, const Column& column, const Layout& layout) {
    std::string latex = "\\begin{minipage}[t]{0.49\\textwidth}\\small";
    // The fixed baselineskip and a lineskiplimit of −\maxdimen keep TeX from adding room for tall
    // lines, so lines sit exactly linePitch apart and AnswerPages' line count holds.
    latex += "\\setlength{\\baselineskip}{" + Mm(layout.linePitch) + "}";
    latex += "\\setlength{\\lineskiplimit}{-\\maxdimen}\n";
    for (std::size_t problem : column.problems) {
        latex +=
            "\\mbox{" + ProblemLabel(problem) + "\\ " + LatexLine(sheet.problems[problem].answer);
        latex += "}\\par\n";
        if (sheet.options.steps) {
            for (const MathLine& step : sheet.problems[problem].steps) {
                latex += "\\mbox{\\hspace{1.5em}" + LatexLine(step) + "}\\par\n";
            }
        }
    }
    latex += "\\end{minipage}";
    return latex;
}

std::string AnswerPage(const Sheet& sheet, const Page& page, const Layout& layout, bool first) {
    std::string latex;
    if (first) {
        // The heading appears only on the first answer page, matching LinesPerColumn(true) for
        // that page alone.
        latex += "{\\Large " + std::string(kAnswerHeading) + "\\par}\n\\vspace{4mm}\n";
    }
    latex += AnswerColumn(sheet, page.columns[0], layout) + "\\hfill";
    latex += AnswerColumn(sheet, page.columns[1], layout) + "\\par\n";
    return latex;
}

}  // namespace

std::string SheetLatex(const Sheet& sheet) {
    const Layout layout = LayoutFor(sheet.options.paper);
    const std::vector<Page> problemPages = ProblemPages(sheet.problems.size(), layout);
    const std::vector<Page> answerPages =
        sheet.options.answers ? AnswerPages(sheet, layout) : std::vector<Page>{};
    std::string latex =
        Preamble(sheet, layout, static_cast<int>(problemPages.size() + answerPages.size()));
    // The header is written once, before the first problem page; only that page's cells are
    // shortened for it, through CellHeight(true).
    latex += FirstPageHeader(sheet);
    for (std::size_t i = 0; i < problemPages.size(); ++i) {
        if (i > 0) {
            latex += "\\clearpage\n";
        }
        latex += ProblemPage(sheet, problemPages[i], layout.CellHeight(i == 0));
    }
    for (std::size_t i = 0; i < answerPages.size(); ++i) {
        // Every answer page starts on a fresh page, the first one included, so the answers never
        // share a page with problems.
        latex += "\\clearpage\n";
        latex += AnswerPage(sheet, answerPages[i], layout, i == 0);
    }
    latex += "\\end{document}\n";
    return latex;
}

}  // namespace kalvenor::sheets
