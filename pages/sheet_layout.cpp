#include "sheet_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <limits>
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
// What a line taller than the face, as one with a fraction, keeps between its ink and the lines
// above and below it.
constexpr qreal kLineClearance = 3.5;

QString ProblemLabel(int index) {
    return QString::fromStdString(sheets::ProblemLabel(static_cast<std::size_t>(index)));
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
    MathBox mathBox(const MathLine& line) const { return typesetter_.mathBox(line); }

    void advance(qreal height) { y_ += height; }
    bool atTop() const { return y_ == kTopMargin; }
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

// The problems are numbered down the left column of a page, then down the right, as the LaTeX
// sheet sets them. Each keeps the room below its equation for working, shared out evenly on a
// page and never less than kMinProblemRow.
void LayOutProblems(PageFlow& flow, const Sheet& sheet) {
    const int count = static_cast<int>(sheet.problems.size());
    const qreal labelWidth = LabelWidth(flow, sheet);
    for (int first = 0; first < count;) {
        if (flow.room() < kMinProblemRow) {
            flow.newPage();
        }
        const int fit = std::max(1, static_cast<int>(flow.room() / kMinProblemRow));
        const int onPage = std::min(2 * fit, count - first);
        const int rows = (onPage + 1) / 2;
        const qreal rowHeight = std::min(kMaxProblemRow, flow.room() / rows);
        for (int i = 0; i < onPage; ++i) {
            const int index = first + i;
            const qreal x = flow.columnLeft(i / rows);
            const qreal baseline = flow.y() + (i % rows) * rowHeight + flow.ascent(TextRole::Math);
            flow.add(TextItem(TextRole::Body, {x, baseline}, ProblemLabel(index)));
            flow.add(MathItem({x + labelWidth, baseline}, sheet.problems[index].question));
        }
        flow.advance(rows * rowHeight);
        first += onPage;
    }
}

qreal AnswerLinePitch(const PageFlow& flow) {
    return flow.lineHeight(TextRole::Math) + kRadicalClearance;
}

// An answer and its worked lines, as one block that never breaks across pages. Lines are
// AnswerLinePitch apart, or further where a fraction makes one taller.
struct AnswerBlock {
    int index = 0;
    const SheetProblem* problem = nullptr;
    std::span<const MathLine> steps;  // none unless the sheet shows them
    qreal width = 0;
    qreal height = 0;
    std::vector<qreal> baselines;  // of the answer, then each worked line, from the block's top
};

AnswerBlock MeasureAnswer(const PageFlow& flow, int index, const SheetProblem& problem,
                          bool withSteps, qreal labelWidth) {
    AnswerBlock block{index, &problem, {}, 0, 0, {}};
    if (withSteps) {
        block.steps = problem.steps;
    }
    const qreal pitch = AnswerLinePitch(flow);
    const qreal faceAscent = flow.ascent(TextRole::Math);
    qreal below = 0;  // how far the line above reaches below its baseline
    const auto addLine = [&](const MathLine& line, qreal indent) {
        const MathBox box = flow.mathBox(line);
        block.width = std::max(block.width, labelWidth + indent + box.width);
        const qreal baseline =
            block.baselines.empty()
                ? std::max(faceAscent, box.ascent)
                : block.baselines.back() + std::max(pitch, below + kLineClearance + box.ascent);
        block.baselines.push_back(baseline);
        below = box.descent;
    };
    addLine(problem.answer, 0);
    for (const MathLine& step : block.steps) {
        addLine(step, kStepIndent);
    }
    block.height = block.baselines.back() + std::max(pitch - faceAscent, below + kLineClearance);
    return block;
}

void PlaceAnswer(PageFlow& flow, const AnswerBlock& block, qreal x, qreal top, qreal labelWidth) {
    const qreal baseline = top + block.baselines.front();
    flow.add(TextItem(TextRole::Body, {x, baseline}, ProblemLabel(block.index)));
    flow.add(MathItem({x + labelWidth, baseline}, block.problem->answer));
    for (std::size_t i = 0; i < block.steps.size(); ++i) {
        flow.add(
            MathItem({x + labelWidth + kStepIndent, top + block.baselines[i + 1]}, block.steps[i]));
    }
}

void LayOutHeading(PageFlow& flow) {
    flow.advance(flow.ascent(TextRole::Heading));
    flow.add(TextItem(TextRole::Heading, {flow.left(), flow.y()}, QString(sheets::kAnswerHeading)));
    flow.advance(flow.lineHeight(TextRole::Heading) - flow.ascent(TextRole::Heading) + 12);
}

// The height of blocks [first, end) stacked in one column.
qreal ColumnHeight(const std::vector<AnswerBlock>& blocks, std::size_t first, std::size_t end,
                   qreal gap) {
    qreal height = 0;
    for (std::size_t i = first; i < end; ++i) {
        height += blocks[i].height + (i > first ? gap : 0);
    }
    return height;
}

// How many of blocks [first, end) go into two columns no taller than `room`, the left filled
// first.
std::size_t FitInColumns(const std::vector<AnswerBlock>& blocks, std::size_t first, std::size_t end,
                         qreal room, qreal gap) {
    std::size_t split = first;
    while (split < end && ColumnHeight(blocks, first, split + 1, gap) <= room) {
        ++split;
    }
    std::size_t last = split;
    while (last < end && ColumnHeight(blocks, split, last + 1, gap) <= room) {
        ++last;
    }
    return last - first;
}

// Where the right column starts so that the two columns, both within `room`, come out as even
// as they can, the left the taller one on a tie.
std::size_t EvenSplit(const std::vector<AnswerBlock>& blocks, std::size_t first, std::size_t end,
                      qreal room, qreal gap) {
    std::size_t best = end;
    qreal bestHeight = std::numeric_limits<qreal>::max();
    for (std::size_t split = end + 1; split-- > first;) {
        const qreal left = ColumnHeight(blocks, first, split, gap);
        const qreal right = ColumnHeight(blocks, split, end, gap);
        if (left <= room && right <= room && std::max(left, right) < bestHeight) {
            best = split;
            bestHeight = std::max(left, right);
        }
    }
    return best;
}

// Answers are numbered down the left column, then down the right, like the problems; an answer
// whose worked lines are too wide for a column takes the page's whole width between them.
void LayOutAnswers(PageFlow& flow, const Sheet& sheet) {
    flow.newPage();
    LayOutHeading(flow);
    const qreal labelWidth = LabelWidth(flow, sheet);
    std::vector<AnswerBlock> blocks;
    for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
        blocks.push_back(MeasureAnswer(flow, static_cast<int>(i), sheet.problems[i],
                                       sheet.options.steps, labelWidth));
    }
    const qreal gap = sheet.options.steps ? kAnswerBlockGap : 0;
    const auto narrow = [&](std::size_t i) { return blocks[i].width <= flow.columnWidth(); };
    for (std::size_t first = 0; first < blocks.size();) {
        if (!narrow(first)) {
            if (flow.room() < blocks[first].height && !flow.atTop()) {
                flow.newPage();
            }
            PlaceAnswer(flow, blocks[first], flow.columnLeft(0), flow.y(), labelWidth);
            flow.advance(blocks[first].height + gap);
            ++first;
            continue;
        }
        std::size_t end = first;
        while (end < blocks.size() && narrow(end)) {
            ++end;
        }
        std::size_t fits = FitInColumns(blocks, first, end, flow.room(), gap);
        if (fits == 0 && !flow.atTop()) {
            flow.newPage();
            continue;
        }
        fits = std::max<std::size_t>(fits, 1);
        const std::size_t last = first + fits;
        const std::size_t split = EvenSplit(blocks, first, last, flow.room(), gap);
        for (int column = 0; column < 2; ++column) {
            qreal top = flow.y();
            for (std::size_t i = column == 0 ? first : split; i < (column == 0 ? split : last);
                 ++i) {
                PlaceAnswer(flow, blocks[i], flow.columnLeft(column), top, labelWidth);
                top += blocks[i].height + gap;
            }
        }
        flow.advance(std::max(ColumnHeight(blocks, first, split, gap),
                              ColumnHeight(blocks, split, last, gap)) +
                     gap);
        first = last;
        if (first < end) {
            flow.newPage();
        }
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
