#include "sheet_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <span>

#include "typesetter.h"

namespace kalvenor::pages {
namespace {

using sheets::MathLine;
using sheets::Sheet;
using sheets::SheetProblem;

constexpr qreal kSideMargin = 42;  // about 15 mm
constexpr qreal kTopMargin = 40;
constexpr qreal kFooterRise = 26;   // the footer's baseline above the page's foot
constexpr qreal kFooterSpace = 52;  // kept free above the page's foot
constexpr qreal kGutter = 18;       // between the two columns
constexpr qreal kNumberGap = 6;     // between "(12)" and its equation
constexpr qreal kStepIndent = 12;   // worked lines under their answer
constexpr qreal kScoreBoxWidth = 84;
constexpr qreal kScoreBoxHeight = 30;
// Room to work under each problem: at least this much, and no more than this, however few the
// problems.
constexpr qreal kMinProblemRow = 50;
constexpr qreal kMaxProblemRow = 120;
constexpr qreal kAnswerBlockGap = 8;
// A radical's bar stands above the face's ascent; worked lines are set this much further apart
// so that it clears the line above.
constexpr qreal kRadicalClearance = 3;

QString ProblemLabel(int index) {
    return QStringLiteral("(%1)").arg(index + 1);
}

PageItem TextItem(TextRole role, QPointF baseline, const QString& text) {
    PageItem item;
    item.kind = PageItem::Kind::Text;
    item.role = role;
    item.baseline = baseline;
    item.text = text;
    return item;
}

PageItem MathItem(QPointF baseline, const MathLine& line) {
    PageItem item;
    item.kind = PageItem::Kind::Math;
    item.baseline = baseline;
    item.math = line;
    return item;
}

PageItem BoxItem(const QRectF& box) {
    PageItem item;
    item.kind = PageItem::Kind::Box;
    item.box = box;
    return item;
}

PageItem RuleItem(const QLineF& rule) {
    PageItem item;
    item.kind = PageItem::Kind::Rule;
    item.rule = rule;
    return item;
}

// The page's writing area and the layout's place on it.
class PageFlow {
  public:
    PageFlow(SheetLayout& layout, const Typesetter& typesetter, QSizeF page)
        : layout_(layout),
          typesetter_(typesetter),
          left_(kSideMargin),
          width_(page.width() - 2 * kSideMargin),
          bottom_(page.height() - kFooterSpace) {}

    qreal left() const { return left_; }
    qreal width() const { return width_; }
    qreal columnWidth() const { return (width_ - kGutter) / 2; }
    qreal columnLeft(int column) const { return left_ + column * (columnWidth() + kGutter); }
    qreal y() const { return y_; }
    qreal room() const { return bottom_ - y_; }

    qreal lineHeight(TextRole role) const { return typesetter_.metrics(role).lineSpacing(); }
    qreal ascent(TextRole role) const { return typesetter_.metrics(role).ascent(); }
    qreal textWidth(TextRole role, const QString& text) const {
        return typesetter_.textWidth(role, text);
    }
    qreal mathWidth(const MathLine& line) const { return typesetter_.mathWidth(line); }

    void advance(qreal height) { y_ += height; }
    void add(PageItem item) { layout_.pages.back().items.push_back(std::move(item)); }
    void newPage() {
        layout_.pages.emplace_back();
        y_ = kTopMargin;
    }

  private:
    SheetLayout& layout_;
    const Typesetter& typesetter_;
    qreal left_;
    qreal width_;
    qreal bottom_;
    qreal y_ = kTopMargin;
};

void LayOutHeader(PageFlow& flow, const Sheet& sheet) {
    const QString title = QString::fromStdString(sheets::SheetTitle(sheet.options));
    flow.advance(flow.ascent(TextRole::Title));
    const qreal titleWidth = flow.textWidth(TextRole::Title, title);
    flow.add(TextItem(TextRole::Title, {flow.left() + (flow.width() - titleWidth) / 2, flow.y()},
                      title));
    flow.advance(flow.lineHeight(TextRole::Title) - flow.ascent(TextRole::Title) + 12);

    // The name line is underlined from the margin to the score box, so each blank before 月, 日,
    // 組, 番 and after 名前 is a place to write.
    const QRectF scoreBox(flow.left() + flow.width() - kScoreBoxWidth, flow.y(), kScoreBoxWidth,
                          kScoreBoxHeight);
    const qreal writeBaseline = scoreBox.bottom() - 7;
    flow.add(TextItem(TextRole::Body, {flow.left(), writeBaseline}, QString(sheets::kNameLine)));
    flow.add(
        RuleItem(QLineF(flow.left(), scoreBox.bottom(), scoreBox.left() - 14, scoreBox.bottom())));
    flow.add(BoxItem(scoreBox));
    const QString score(sheets::kScoreBox);
    flow.add(TextItem(TextRole::Body,
                      {scoreBox.right() - 6 - flow.textWidth(TextRole::Body, score), writeBaseline},
                      score));
    flow.advance(kScoreBoxHeight + 18);

    flow.advance(flow.ascent(TextRole::Body));
    flow.add(TextItem(TextRole::Body, {flow.left(), flow.y()}, QString(sheets::kInstruction)));
    flow.advance(flow.lineHeight(TextRole::Body) - flow.ascent(TextRole::Body) + 14);
}

// Every equation starts at the same distance from its number, the widest number's.
qreal LabelWidth(const PageFlow& flow, const Sheet& sheet) {
    qreal widest = 0;
    for (int i = 0; i < static_cast<int>(sheet.problems.size()); ++i) {
        widest = std::max(widest, flow.textWidth(TextRole::Body, ProblemLabel(i)));
    }
    return widest + kNumberGap;
}

// The problems go in rows of two, left then right; each row keeps the room below its equations
// for working, shared out evenly on a page and never less than kMinProblemRow.
void LayOutProblems(PageFlow& flow, const Sheet& sheet) {
    const int count = static_cast<int>(sheet.problems.size());
    const int rows = (count + 1) / 2;
    const qreal labelWidth = LabelWidth(flow, sheet);
    int row = 0;
    while (row < rows) {
        if (flow.room() < kMinProblemRow) {
            flow.newPage();
        }
        const int fit = std::max(1, static_cast<int>(flow.room() / kMinProblemRow));
        const int onPage = std::min(fit, rows - row);
        const qreal rowHeight = std::min(kMaxProblemRow, flow.room() / onPage);
        for (int i = 0; i < onPage; ++i, ++row) {
            const qreal baseline = flow.y() + flow.ascent(TextRole::Math);
            for (int column = 0; column < 2; ++column) {
                const int index = 2 * row + column;
                if (index >= count) {
                    break;
                }
                const qreal x = flow.columnLeft(column);
                flow.add(TextItem(TextRole::Body, {x, baseline}, ProblemLabel(index)));
                flow.add(MathItem({x + labelWidth, baseline}, sheet.problems[index].question));
            }
            flow.advance(rowHeight);
        }
    }
}

qreal AnswerLinePitch(const PageFlow& flow) {
    return flow.lineHeight(TextRole::Math) + kRadicalClearance;
}

// An answer and its worked lines, as one block that never breaks across pages.
struct AnswerBlock {
    int index = 0;
    const SheetProblem* problem = nullptr;
    std::span<const MathLine> steps;  // none unless the sheet shows them
    qreal width = 0;
    qreal height = 0;
};

AnswerBlock MeasureAnswer(const PageFlow& flow, int index, const SheetProblem& problem,
                          bool withSteps, qreal labelWidth) {
    AnswerBlock block{index, &problem, {}, labelWidth + flow.mathWidth(problem.answer), 0};
    if (withSteps) {
        block.steps = problem.steps;
    }
    for (const MathLine& step : block.steps) {
        block.width = std::max(block.width, labelWidth + kStepIndent + flow.mathWidth(step));
    }
    block.height = AnswerLinePitch(flow) * static_cast<qreal>(1 + block.steps.size());
    return block;
}

void PlaceAnswer(PageFlow& flow, const AnswerBlock& block, qreal x, qreal labelWidth) {
    const qreal line = AnswerLinePitch(flow);
    qreal baseline = flow.y() + flow.ascent(TextRole::Math);
    flow.add(TextItem(TextRole::Body, {x, baseline}, ProblemLabel(block.index)));
    flow.add(MathItem({x + labelWidth, baseline}, block.problem->answer));
    for (const MathLine& step : block.steps) {
        baseline += line;
        flow.add(MathItem({x + labelWidth + kStepIndent, baseline}, step));
    }
}

void LayOutHeading(PageFlow& flow) {
    flow.advance(flow.ascent(TextRole::Heading));
    flow.add(TextItem(TextRole::Heading, {flow.left(), flow.y()}, QString(sheets::kAnswerHeading)));
    flow.advance(flow.lineHeight(TextRole::Heading) - flow.ascent(TextRole::Heading) + 12);
}

// Answers go two to a row, like the problems; an answer whose worked lines are too wide for a
// column, or whose neighbour's are, takes the row alone.
void LayOutAnswers(PageFlow& flow, const Sheet& sheet) {
    flow.newPage();
    LayOutHeading(flow);
    const qreal labelWidth = LabelWidth(flow, sheet);
    std::vector<AnswerBlock> blocks;
    for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
        blocks.push_back(MeasureAnswer(flow, static_cast<int>(i), sheet.problems[i],
                                       sheet.options.steps, labelWidth));
    }
    const auto fits = [&](std::size_t i) { return blocks[i].width <= flow.columnWidth(); };
    for (std::size_t first = 0; first < blocks.size();) {
        const bool pair = first + 1 < blocks.size() && fits(first) && fits(first + 1);
        const std::size_t end = first + (pair ? 2 : 1);
        qreal height = 0;
        for (std::size_t i = first; i < end; ++i) {
            height = std::max(height, blocks[i].height);
        }
        if (flow.room() < height) {
            flow.newPage();
        }
        for (std::size_t i = first; i < end; ++i) {
            PlaceAnswer(flow, blocks[i], flow.columnLeft(static_cast<int>(i - first)), labelWidth);
        }
        flow.advance(height + (blocks[first].steps.empty() ? 0 : kAnswerBlockGap));
        first = end;
    }
}

void AddFooters(SheetLayout& layout, const PageFlow& flow, const Sheet& sheet, QSizeF page) {
    const QString number = QString::fromStdString(sheets::SheetNumberText(sheet.options.number));
    const qreal baseline = page.height() - kFooterRise;
    const int count = static_cast<int>(layout.pages.size());
    for (int i = 0; i < count; ++i) {
        auto& items = layout.pages[static_cast<std::size_t>(i)].items;
        items.push_back(TextItem(TextRole::Footer, {kSideMargin, baseline}, number));
        const QString folio = QStringLiteral("%1/%2").arg(i + 1).arg(count);
        const qreal width = flow.textWidth(TextRole::Footer, folio);
        items.push_back(
            TextItem(TextRole::Footer, {page.width() - kSideMargin - width, baseline}, folio));
    }
}

}  // namespace

QPageSize PageSizeOf(sheets::Paper paper) {
    const sheets::PaperSize size = sheets::SizeOf(paper);
    // Matched to the named size, so a printer is asked for A4 or JIS B5 rather than a custom one.
    return QPageSize(QSizeF(size.widthMm, size.heightMm), QPageSize::Millimeter);
}

SheetLayout LayOutSheet(const Sheet& sheet) {
    SheetLayout layout{PageSizeOf(sheet.options.paper), {}};
    const QSizeF page = layout.pageSize.size(QPageSize::Point);
    const Typesetter typesetter;
    PageFlow flow(layout, typesetter, page);
    flow.newPage();
    LayOutHeader(flow, sheet);
    LayOutProblems(flow, sheet);
    if (sheet.options.answers) {
        LayOutAnswers(flow, sheet);
    }
    AddFooters(layout, flow, sheet, page);
    return layout;
}

}  // namespace kalvenor::pages
