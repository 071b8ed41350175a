#include "latex_writer.h"

#include <cmath>
#include <cstdio>

#include "latex_math.h"

namespace kalvenor::sheets {
namespace {

// A length in bp, the PDF's point, with two decimals: enough to land on the plan's positions.
std::string Bp(double points) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fbp", points);
    return text;
}

// Picture mode's coordinates: bp from the page's top left corner, y growing upwards.
std::string Put(double x, double y, const std::string& object) {
    char at[64];
    std::snprintf(at, sizeof at, "\\put(%.2f,%.2f){", x, -y);
    return at + object + "}\n";
}

std::string Preamble(const PagePlan& plan) {
    std::string latex = "\\documentclass[11pt]{ltjsarticle}\n";
    latex += "\\usepackage[paperwidth=" + Bp(plan.width) + ",paperheight=" + Bp(plan.height);
    latex += ",margin=0bp,nohead,nofoot]{geometry}\n";
    latex += "\\usepackage{amsmath}\n";
    latex += "\\usepackage{graphicx}\n";
    latex += "\\pagestyle{empty}\n";
    latex += "\\setlength{\\parindent}{0pt}\n";
    latex += "\\setlength{\\unitlength}{1bp}\n";
    latex += "\\begin{document}\n";
    // A page's picture sits on the first baseline; with no \topskip that is the paper's top edge.
    latex += "\\setlength{\\topskip}{0pt}\n";
    return latex;
}

// A title too long for the writing area is scaled down to its width, never cut or run over the
// margins. LuaTeX-ja's box leaves out half of a closing bracket's ink, hence the room kept spare.
std::string Title(const Sheet& sheet, double areaWidth) {
    const double width = areaWidth * 0.95;
    return "\\sbox0{\\LARGE " + LatexText(SheetTitle(sheet.options)) + "}\\ifdim\\wd0>" +
           Bp(width) + "\\resizebox{" + Bp(width) + "}{!}{\\usebox0}\\else\\usebox0\\fi";
}

std::string Header(const Sheet& sheet, const PagePlan& plan) {
    std::string latex =
        Put(plan.left, plan.top + 20,
            "\\makebox[" + Bp(plan.textWidth) + "][c]{" + Title(sheet, plan.textWidth) + "}");
    // The box is made taller and wider than its text, to leave room for a handwritten score.
    latex += Put(plan.left, plan.top + 60,
                 "\\makebox[" + Bp(plan.textWidth) + "][l]{\\large " + std::string(kNameLine) +
                     "\\underline{\\hspace{45mm}}\\hfill\\fbox{\\rule[-2mm]{0pt}{9mm}\\Large"
                     "\\makebox[25mm][r]{" +
                     std::string(kScoreBox) + "}}}");
    latex += Put(plan.left, plan.top + 95, "\\mbox{" + std::string(kInstruction) + "}");
    return latex;
}

std::string Slot(const Sheet& sheet, const PagePlan& plan, const PlanPage& page,
                 const PlanSlot& slot) {
    const SheetProblem& problem = sheet.problems[slot.problem];
    const std::string size = page.answers ? "\\normalsize " : "\\large ";
    std::string latex =
        Put(slot.left, slot.baselines.front(), "\\mbox{" + size + ProblemLabel(slot.problem) + "}");
    latex +=
        Put(slot.left + plan.labelWidth, slot.baselines.front(),
            "\\mbox{" + size + LatexLine(page.answers ? problem.answer : problem.question) + "}");
    for (std::size_t i = 1; i < slot.baselines.size() && i <= problem.steps.size(); ++i) {
        latex += Put(slot.left + plan.labelWidth + plan.stepIndent, slot.baselines[i],
                     "\\mbox{" + size + LatexLine(problem.steps[i - 1]) + "}");
    }
    return latex;
}

std::string Footer(const Sheet& sheet, const PagePlan& plan, std::size_t page) {
    std::string latex =
        Put(plan.left, plan.footerBaseline,
            "\\mbox{\\footnotesize " + LatexText(SheetNumberText(sheet.options.number)) + "}");
    latex += Put(plan.left + plan.textWidth, plan.footerBaseline,
                 "\\llap{\\footnotesize " + std::to_string(page + 1) + "/" +
                     std::to_string(plan.pages.size()) + "}");
    return latex;
}

}  // namespace

std::string SheetLatex(const Sheet& sheet, const PagePlan& plan) {
    std::string latex = Preamble(plan);
    for (std::size_t i = 0; i < plan.pages.size(); ++i) {
        const PlanPage& page = plan.pages[i];
        if (i > 0) {
            latex += "\\clearpage\n";
        }
        latex += "\\begin{picture}(0,0)\n";
        if (page.header) {
            latex += Header(sheet, plan);
        }
        if (page.heading) {
            latex += Put(plan.left, plan.top + 16,
                         "\\mbox{\\Large " + std::string(kAnswerHeading) + "}");
        }
        for (const PlanSlot& slot : page.entries) {
            latex += Slot(sheet, plan, page, slot);
        }
        latex += Footer(sheet, plan, i);
        latex += "\\end{picture}\n";
    }
    latex += "\\end{document}\n";
    return latex;
}

}  // namespace kalvenor::sheets
