#include "sheet_layout.h"

#include <QFontMetricsF>
#include <algorithm>

#include "typesetter.h"

namespace kalvenor::pages {
namespace {

using sheets::MathLine;
using sheets::Sheet;
using sheets::SheetProblem;

constexpr qreal kScoreBoxWidth = 84;
constexpr qreal kScoreBoxHeight = 30;
// A radical's bar stands above the face's ascent; worked lines are set this much further apart
// so that it clears the line above.
constexpr qreal kRadicalClearance = 3;
// What a line taller than the face, as one with a fraction, keeps between its ink and the lines
// above and below it.
constexpr qreal kLineClearance = 3.5;
constexpr qreal kNumberGap = 6;  // between "(12)" and its equation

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

// Where the header's lines go, from the top of the writing area; its height is the plan's.
class Header {
  public:
    explicit Header(const Typesetter& typesetter) : typesetter_(typesetter) {
        const QFontMetricsF& title = typesetter.metrics(TextRole::Title);
        const QFontMetricsF& body = typesetter.metrics(TextRole::Body);
        titleBaseline_ = title.ascent();
        scoreTop_ = title.lineSpacing() + 12;
        instructionBaseline_ = scoreTop_ + kScoreBoxHeight + 18 + body.ascent();
        height_ = instructionBaseline_ + body.lineSpacing() - body.ascent() + 14;
    }

    qreal height() const { return height_; }

    void layOut(LaidOutPage& page, const sheets::PagePlan& plan, const Sheet& sheet) const {
        const qreal left = plan.left;
        const qreal width = plan.textWidth;
        const qreal top = plan.top;
        // A title longer than the writing area is set smaller until it fits between the margins.
        const QString title = QString::fromStdString(sheets::SheetTitle(sheet.options));
        const qreal titleWidth = typesetter_.textWidth(TextRole::Title, title);
        PageItem titleItem = TextItem(TextRole::Title, {}, title);
        titleItem.scale = titleWidth > width ? width / titleWidth : 1.0;
        titleItem.baseline = {left + (width - titleWidth * titleItem.scale) / 2,
                              top + titleBaseline_};
        page.items.push_back(titleItem);

        // The name line is underlined from the margin to the score box, so each blank before 月,
        // 日, 組, 番 and after 名前 is a place to write.
        const QRectF scoreBox(left + width - kScoreBoxWidth, top + scoreTop_, kScoreBoxWidth,
                              kScoreBoxHeight);
        const qreal writeBaseline = scoreBox.bottom() - 7;
        page.items.push_back(
            TextItem(TextRole::Body, {left, writeBaseline}, QString(sheets::kNameLine)));
        page.items.push_back(
            RuleItem(QLineF(left, scoreBox.bottom(), scoreBox.left() - 14, scoreBox.bottom())));
        page.items.push_back(BoxItem(scoreBox));
        const QString score(sheets::kScoreBox);
        page.items.push_back(TextItem(
            TextRole::Body,
            {scoreBox.right() - 6 - typesetter_.textWidth(TextRole::Body, score), writeBaseline},
            score));
        page.items.push_back(TextItem(TextRole::Body, {left, top + instructionBaseline_},
                                      QString(sheets::kInstruction)));
    }

  private:
    const Typesetter& typesetter_;
    qreal titleBaseline_ = 0;
    qreal scoreTop_ = 0;
    qreal instructionBaseline_ = 0;
    qreal height_ = 0;
};

// Every equation starts at the same distance from its number, the widest number's.
qreal LabelWidth(const Typesetter& typesetter, const Sheet& sheet) {
    qreal widest = 0;
    for (int i = 0; i < static_cast<int>(sheet.problems.size()); ++i) {
        widest = std::max(widest, typesetter.textWidth(TextRole::Body, ProblemLabel(i)));
    }
    return widest + kNumberGap;
}

// An answer and its worked lines, as one block that never breaks across pages. Lines are
// AnswerLinePitch apart, or further where a fraction makes one taller.
sheets::AnswerMeasure MeasureAnswer(const Typesetter& typesetter, const SheetProblem& problem,
                                    bool withSteps, qreal labelWidth, qreal stepIndent) {
    sheets::AnswerMeasure block;
    const QFontMetricsF& face = typesetter.metrics(TextRole::Math);
    const qreal pitch = face.lineSpacing() + kRadicalClearance;
    const qreal faceAscent = face.ascent();
    qreal below = 0;  // how far the line above reaches below its baseline
    const auto addLine = [&](const MathLine& line, qreal indent) {
        const MathBox box = typesetter.mathBox(line);
        block.width = std::max(block.width, labelWidth + indent + box.width);
        const qreal baseline =
            block.baselines.empty()
                ? std::max(faceAscent, box.ascent)
                : block.baselines.back() + std::max(pitch, below + kLineClearance + box.ascent);
        block.baselines.push_back(baseline);
        below = box.descent;
    };
    addLine(problem.answer, 0);
    if (withSteps) {
        for (const MathLine& step : problem.steps) {
            addLine(step, stepIndent);
        }
    }
    block.height = block.baselines.back() + std::max(pitch - faceAscent, below + kLineClearance);
    return block;
}

sheets::PlanMeasures Measure(const Typesetter& typesetter, const Sheet& sheet, qreal stepIndent) {
    sheets::PlanMeasures measures;
    measures.headerHeight = Header(typesetter).height();
    const QFontMetricsF& heading = typesetter.metrics(TextRole::Heading);
    measures.headingHeight = heading.lineSpacing() + 12;
    measures.labelWidth = LabelWidth(typesetter, sheet);
    measures.problemAscent = typesetter.metrics(TextRole::Math).ascent();
    if (sheet.options.answers) {
        for (const SheetProblem& problem : sheet.problems) {
            measures.answers.push_back(MeasureAnswer(typesetter, problem, sheet.options.steps,
                                                     measures.labelWidth, stepIndent));
        }
    }
    return measures;
}

void PlaceSlot(LaidOutPage& page, const sheets::PagePlan& plan, const Sheet& sheet, bool answers,
               const sheets::PlanSlot& slot) {
    const SheetProblem& problem = sheet.problems[slot.problem];
    const qreal baseline = slot.baselines.front();
    page.items.push_back(TextItem(TextRole::Body, {slot.left, baseline},
                                  ProblemLabel(static_cast<int>(slot.problem))));
    page.items.push_back(MathItem({slot.left + plan.labelWidth, baseline},
                                  answers ? problem.answer : problem.question));
    for (std::size_t i = 1; i < slot.baselines.size() && i <= problem.steps.size(); ++i) {
        page.items.push_back(
            MathItem({slot.left + plan.labelWidth + plan.stepIndent, slot.baselines[i]},
                     problem.steps[i - 1]));
    }
}

void AddFooter(LaidOutPage& page, const Typesetter& typesetter, const sheets::PagePlan& plan,
               const Sheet& sheet, int index) {
    const QString number = QString::fromStdString(sheets::SheetNumberText(sheet.options.number));
    page.items.push_back(TextItem(TextRole::Footer, {plan.left, plan.footerBaseline}, number));
    const QString folio = QStringLiteral("%1/%2").arg(index + 1).arg(plan.pages.size());
    const qreal width = typesetter.textWidth(TextRole::Footer, folio);
    page.items.push_back(TextItem(
        TextRole::Footer, {plan.left + plan.textWidth - width, plan.footerBaseline}, folio));
}

}  // namespace

QPageSize PageSizeOf(sheets::Paper paper) {
    const sheets::PaperSize size = sheets::SizeOf(paper);
    // Matched to the named size, so a printer is asked for A4 or JIS B5 rather than a custom one.
    return QPageSize(QSizeF(size.widthMm, size.heightMm), QPageSize::Millimeter);
}

sheets::PagePlan PlanSheet(const Sheet& sheet) {
    const Typesetter typesetter;
    return sheets::PlanPages(sheet, Measure(typesetter, sheet, sheets::kStepIndent));
}

SheetLayout LayOutSheet(const Sheet& sheet) {
    SheetLayout layout{PageSizeOf(sheet.options.paper), {}};
    const Typesetter typesetter;
    const sheets::PagePlan plan =
        sheets::PlanPages(sheet, Measure(typesetter, sheet, sheets::kStepIndent));
    const Header header(typesetter);
    for (std::size_t i = 0; i < plan.pages.size(); ++i) {
        const sheets::PlanPage& planned = plan.pages[i];
        LaidOutPage& page = layout.pages.emplace_back();
        if (planned.header) {
            header.layOut(page, plan, sheet);
        }
        if (planned.heading) {
            page.items.push_back(
                TextItem(TextRole::Heading,
                         {plan.left, plan.top + typesetter.metrics(TextRole::Heading).ascent()},
                         QString(sheets::kAnswerHeading)));
        }
        for (const sheets::PlanSlot& slot : planned.entries) {
            PlaceSlot(page, plan, sheet, planned.answers, slot);
        }
        AddFooter(page, typesetter, plan, sheet, static_cast<int>(i));
    }
    return layout;
}

}  // namespace kalvenor::pages
