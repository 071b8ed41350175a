#include "page_plan.h"

#include <algorithm>
#include <cmath>

#include "text_writer.h"

namespace kalvenor::sheets {
namespace {

constexpr double kSideMargin = 42;  // about 15 mm
constexpr double kTopMargin = 40;
constexpr double kFooterRise = 26;   // the footer's baseline above the page's foot
constexpr double kFooterSpace = 52;  // kept free above the page's foot
constexpr double kGutter = 18;       // between columns
// A column narrower than this cuts the longer equations' worked lines short: A4 and B5 take two
// columns, B4 and A3 three.
constexpr double kMinColumnWidth = 200;
// Room to work under each problem: at least this much, and no more than this, however few the
// problems.
constexpr double kMinProblemRow = 50;
constexpr double kMaxProblemRow = 120;
constexpr double kAnswerBlockGap = 8;

double Points(int millimetres) {
    return static_cast<double>(std::lround(millimetres * 72.0 / 25.4));
}

// Places entries down a page, keeping track of where the next goes.
class Planner {
  public:
    explicit Planner(PagePlan& plan) : plan_(plan) {}

    double room() const { return plan_.bottom - y_; }
    double y() const { return y_; }
    bool empty() const { return plan_.pages.back().entries.empty(); }
    void advance(double height) { y_ += height; }
    void newPage(bool answers) {
        plan_.pages.push_back(
            PlanPage{.answers = answers, .header = false, .heading = false, .entries = {}});
        y_ = plan_.top;
    }
    PlanPage& page() { return plan_.pages.back(); }
    double columnLeft(int column) const {
        return plan_.left + column * (plan_.columnWidth + plan_.gutter);
    }
    int columns() const { return plan_.columns; }
    double columnWidth() const { return plan_.columnWidth; }

  private:
    PagePlan& plan_;
    double y_ = 0;
};

// The problems are numbered down the left column of a page, then down the next. Each keeps the
// room below its equation for working, shared out evenly on a page.
void PlanProblems(Planner& planner, const Sheet& sheet, const PlanMeasures& measures) {
    const int count = static_cast<int>(sheet.problems.size());
    const int columns = planner.columns();
    for (int first = 0; first < count;) {
        if (planner.room() < kMinProblemRow) {
            planner.newPage(false);
        }
        const int fit = std::max(1, static_cast<int>(planner.room() / kMinProblemRow));
        const int onPage = std::min(columns * fit, count - first);
        const int rows = (onPage + columns - 1) / columns;
        const double rowHeight = std::min(kMaxProblemRow, planner.room() / rows);
        for (int i = 0; i < onPage; ++i) {
            const double top = planner.y() + (i % rows) * rowHeight;
            planner.page().entries.push_back({.problem = static_cast<std::size_t>(first + i),
                                              .left = planner.columnLeft(i / rows),
                                              .top = top,
                                              .width = planner.columnWidth(),
                                              .height = rowHeight,
                                              .baselines = {top + measures.problemAscent}});
        }
        planner.advance(rows * rowHeight);
        first += onPage;
    }
}

// Blocks [first, end) filled into columns no taller than `room`, each column as full as it
// goes before the next: where each column starts, and where the last one ends.
std::vector<std::size_t> FillColumns(const std::vector<AnswerMeasure>& blocks, std::size_t first,
                                     std::size_t end, int columns, double room, double gap) {
    std::vector<std::size_t> starts;
    std::size_t next = first;
    for (int column = 0; column < columns; ++column) {
        starts.push_back(next);
        for (double height = 0; next < end; ++next) {
            const double taller = height + (next > starts.back() ? gap : 0) + blocks[next].height;
            if (taller > room) {
                break;
            }
            height = taller;
        }
    }
    starts.push_back(next);
    return starts;
}

double ColumnHeight(const std::vector<AnswerMeasure>& blocks, std::size_t first, std::size_t end,
                    double gap) {
    double height = 0;
    for (std::size_t i = first; i < end; ++i) {
        height += blocks[i].height + (i > first ? gap : 0);
    }
    return height;
}

void PlaceAnswer(Planner& planner, const AnswerMeasure& block, std::size_t problem, double left,
                 double top, double width) {
    PlanSlot slot{.problem = problem,
                  .left = left,
                  .top = top,
                  .width = width,
                  .height = block.height,
                  .baselines = {}};
    for (double baseline : block.baselines) {
        slot.baselines.push_back(top + baseline);
    }
    planner.page().entries.push_back(std::move(slot));
}

// Answers are numbered down the left column, then down the next, like the problems, the columns
// of a page as even as they can be; an answer whose worked lines are too wide for a column takes
// the whole width between them. No answer is split.
void PlanAnswers(Planner& planner, PagePlan& plan, const Sheet& sheet,
                 const PlanMeasures& measures) {
    planner.newPage(true);
    planner.page().heading = true;
    planner.advance(measures.headingHeight);
    const std::vector<AnswerMeasure>& blocks = measures.answers;
    const double gap = sheet.options.steps ? kAnswerBlockGap : 0;
    const auto narrow = [&](std::size_t i) { return blocks[i].width <= plan.columnWidth; };
    for (std::size_t first = 0; first < blocks.size();) {
        if (!narrow(first)) {
            if (planner.room() < blocks[first].height && !planner.empty()) {
                planner.newPage(true);
            }
            PlaceAnswer(planner, blocks[first], first, plan.left, planner.y(), plan.textWidth);
            planner.advance(blocks[first].height + gap);
            ++first;
            continue;
        }
        std::size_t end = first;
        while (end < blocks.size() && narrow(end)) {
            ++end;
        }
        const std::size_t last =
            FillColumns(blocks, first, end, plan.columns, planner.room(), gap).back();
        if (last == first && !planner.empty()) {
            planner.newPage(true);
            continue;
        }
        const std::size_t taken = std::max(last, first + 1);
        // The lowest column height that still holds them all evens the columns out.
        double low = 0;
        double high = std::max(planner.room(), blocks[first].height);
        for (int i = 0; i < 40; ++i) {
            const double middle = (low + high) / 2;
            const bool holds =
                FillColumns(blocks, first, taken, plan.columns, middle, gap).back() == taken;
            (holds ? high : low) = middle;
        }
        const std::vector<std::size_t> starts =
            FillColumns(blocks, first, taken, plan.columns, high, gap);
        double tallest = 0;
        for (int column = 0; column < plan.columns; ++column) {
            double top = planner.y();
            const std::size_t from = starts[static_cast<std::size_t>(column)];
            const std::size_t to = starts[static_cast<std::size_t>(column) + 1];
            for (std::size_t i = from; i < to; ++i) {
                PlaceAnswer(planner, blocks[i], i, planner.columnLeft(column), top,
                            plan.columnWidth);
                top += blocks[i].height + gap;
            }
            tallest = std::max(tallest, ColumnHeight(blocks, from, to, gap));
        }
        planner.advance(tallest + gap);
        first = taken;
        if (first < end) {
            planner.newPage(true);
        }
    }
}

bool HasFraction(const MathLine& line) {
    return std::any_of(line.begin(), line.end(), [](const MathPiece& piece) {
        return piece.kind == MathPiece::Kind::Fraction;
    });
}

}  // namespace

double PaperWidthPoints(Paper paper) {
    return Points(SizeOf(paper).widthMm);
}

double PaperHeightPoints(Paper paper) {
    return Points(SizeOf(paper).heightMm);
}

PagePlan PlanPages(const Sheet& sheet, const PlanMeasures& measures) {
    PagePlan plan;
    plan.width = PaperWidthPoints(sheet.options.paper);
    plan.height = PaperHeightPoints(sheet.options.paper);
    plan.left = kSideMargin;
    plan.top = kTopMargin;
    plan.textWidth = plan.width - 2 * kSideMargin;
    plan.bottom = plan.height - kFooterSpace;
    plan.footerBaseline = plan.height - kFooterRise;
    plan.gutter = kGutter;
    plan.columns =
        std::max(2, static_cast<int>((plan.textWidth + kGutter) / (kMinColumnWidth + kGutter)));
    plan.columnWidth = (plan.textWidth - (plan.columns - 1) * kGutter) / plan.columns;
    plan.labelWidth = measures.labelWidth;
    plan.stepIndent = kStepIndent;

    Planner planner(plan);
    planner.newPage(false);
    plan.pages.back().header = true;
    planner.advance(measures.headerHeight);
    PlanProblems(planner, sheet, measures);
    if (sheet.options.answers && measures.answers.size() == sheet.problems.size()) {
        PlanAnswers(planner, plan, sheet, measures);
    }
    return plan;
}

PlanMeasures EstimatedMeasures(const Sheet& sheet) {
    constexpr double kPitch = 20;
    constexpr double kFractionPitch = 34;
    constexpr double kCharacter = 6.5;
    PlanMeasures measures{.headerHeight = 120,
                          .headingHeight = 32,
                          .labelWidth = 30,
                          .problemAscent = 14,
                          .answers = {}};
    if (!sheet.options.answers) {
        return measures;
    }
    for (const SheetProblem& problem : sheet.problems) {
        AnswerMeasure block;
        double y = 0;
        const auto add = [&](const MathLine& line, double indent) {
            const double pitch = HasFraction(line) ? kFractionPitch : kPitch;
            y += pitch * (HasFraction(line) ? 0.6 : 0.75);
            block.baselines.push_back(y);
            y += pitch * (HasFraction(line) ? 0.4 : 0.25);
            const double width = measures.labelWidth + indent +
                                 kCharacter * static_cast<double>(MathLineText(line).size()) / 1.5;
            block.width = std::max(block.width, width);
        };
        add(problem.answer, 0);
        if (sheet.options.steps) {
            for (const MathLine& step : problem.steps) {
                add(step, kStepIndent);
            }
        }
        block.height = y;
        measures.answers.push_back(std::move(block));
    }
    return measures;
}

}  // namespace kalvenor::sheets
