/*
 * Lays sheets out into pages with LayOutSheet and checks the items placed on them. Each line of
 * text or mathematics gets an ink box, from the Typesetter's math box or from font metrics. That
 * box must lie inside the page less a 14-point margin and must not touch any earlier box on the
 * same page. Problem numbers shaped "(n)" are gathered in page order and must run 1 to count, and
 * run a second time when answers are on. Other tests check page counts, the two footer texts on
 * each page, and the paper's id and size for A4 and JIS B5.
 */
#include "sheet_layout.h"

#include <QFontMetricsF>
#include <QTest>

#include "fraction_sheet.h"
#include "sheet_options.h"
#include "typesetter.h"

// The metatype lets whole Sheet values, fraction sheets edited by hand included, pass through a
// QTest data column.
Q_DECLARE_METATYPE(kalvenor::sheets::Sheet)

using namespace kalvenor;
using namespace kalvenor::test_support;
using namespace kalvenor::pages;

namespace {

// Writing is kept this far (5 mm) from the paper's edges, which printers cannot reach.
constexpr qreal kPrintableMargin = 14;

// The ink of a line of text or mathematics: its advance, from ascent to descent, the reach of
// radical bars and stacked fractions included (typesetter_test holds the painted ink to it).
QRectF InkBox(const Typesetter& typesetter, const PageItem& item) {
    // For mathematics the top is the baseline less the math box's ascent: a baseline at y 100 with
    // ascent 12 and descent 4 gives a box from y 88, 16 points tall.
    if (item.kind == PageItem::Kind::Math) {
        const MathBox box = typesetter.mathBox(item.math);
        return {item.baseline.x(), item.baseline.y() - box.ascent, box.width,
                box.ascent + box.descent};
    }
    // Plain text is as tall as its role's font, whatever glyphs it holds, and as wide as textWidth
    // measures it.
    const QFontMetricsF& metrics = typesetter.metrics(item.role);
    return {item.baseline.x(), item.baseline.y() - metrics.ascent(),
            typesetter.textWidth(item.role, item.text), metrics.ascent() + metrics.descent()};
}

// Any other kind of item is left out of both the margin check and the overlap check.
bool IsWriting(const PageItem& item) {
    return item.kind == PageItem::Kind::Text || item.kind == PageItem::Kind::Math;
}

// A number is recognised only by its shape, so any other text item that starts with '(' and ends
// with ')' would be counted too and would break the comparison at the end.
bool IsProblemNumber(const PageItem& item) {
    return item.kind == PageItem::Kind::Text && item.text.startsWith(QLatin1Char('(')) &&
           item.text.endsWith(QLatin1Char(')'));
}

}  // namespace

class SheetLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void pagesHoldEverythingApart_data();
    void pagesHoldEverythingApart();
    void pageCount_data();
    void pageCount();
    void paperSize();
};

void SheetLayoutTest::pagesHoldEverythingApart_data() {
    QTest::addColumn<sheets::Sheet>("sheet");
    using sheets::Paper;
    const auto made = [](const sheets::SheetOptions& options) {
        return sheets::MakeSheet(options);
    };
    QTest::newRow("20 of kind 1, A4") << made(SheetOptionsFor({1}, 20, Paper::A4, true, false));
    QTest::newRow("1 of kind 4, B5, steps") << made(SheetOptionsFor({4}, 1, Paper::B5, true, true));
    QTest::newRow("100 of all kinds, A4, steps")
        << made(SheetOptionsFor({1, 2, 3, 4}, 100, Paper::A4, true, true));
    QTest::newRow("100 of all kinds, B5, steps")
        << made(SheetOptionsFor({4, 3, 2, 1}, 100, Paper::B5, true, true));
    QTest::newRow("100 of kind 3, B5, no answers")
        << made(SheetOptionsFor({3}, 100, Paper::B5, false, false));
    QTest::newRow("37 of kinds 2 and 4, A4")
        << made(SheetOptionsFor({2, 4}, 37, Paper::A4, true, false));
    // Lines with fractions, worked lines of them one under another, in both columns.
    QTest::newRow("fractions, 9 on A4") << FractionSheet(9);
    QTest::newRow("fractions, 100 on B5") << FractionSheet(100, Paper::B5);
    // With steps off, the fraction answers are laid out without their worked lines beneath them.
    sheets::Sheet answersOnly = FractionSheet(40);
    answersOnly.options.steps = false;
    QTest::newRow("fractions, answers only") << answersOnly;
    sheets::Sheet fractionQuestions = FractionSheet(20);
    // Each question becomes its problem's first worked line; front() relies on every problem of a
    // FractionSheet having at least one step.
    for (sheets::SheetProblem& problem : fractionQuestions.problems) {
        problem.question = problem.steps.front();
    }
    QTest::newRow("fractions in the problems") << fractionQuestions;
}

// No line of writing runs off the printable page or over another, and every problem's number
// appears once among the problems and once among the answers, in order.
void SheetLayoutTest::pagesHoldEverythingApart() {
    QFETCH(sheets::Sheet, sheet);
    const sheets::SheetOptions& options = sheet.options;
    const SheetLayout layout = LayOutSheet(sheet);
    // The page size in points from the origin, shrunk by 14 on each side: an A4 page of about 595
    // × 842 points leaves about 567 × 814.
    const QRectF printable =
        QRectF(QPointF(), layout.pageSize.size(QPageSize::Point))
            .adjusted(kPrintableMargin, kPrintableMargin, -kPrintableMargin, -kPrintableMargin);

    const Typesetter typesetter;
    QStringList numbers;
    for (std::size_t page = 0; page < layout.pages.size(); ++page) {
        // The list starts empty on each page, so only items on the same page are compared, each
        // new box against every earlier one.
        std::vector<QRectF> inked;
        for (const PageItem& item : layout.pages[page].items) {
            if (!IsWriting(item)) {
                continue;
            }
            const QRectF ink = InkBox(typesetter, item);
            // contains demands the whole box inside the printable area, not just an overlap with
            // it.
            QVERIFY2(
                printable.contains(ink),
                qPrintable(
                    QStringLiteral("page %1: '%2' off the page").arg(page + 1).arg(item.text)));
            for (const QRectF& other : inked) {
                QVERIFY2(!other.intersects(ink),
                         qPrintable(QStringLiteral("page %1: '%2' overlaps another line")
                                        .arg(page + 1)
                                        .arg(item.text)));
            }
            inked.push_back(ink);
            // Numbers are gathered in the order of each page's item list, page after page, so the
            // comparison also checks their order.
            if (IsProblemNumber(item)) {
                numbers += item.text;
            }
        }
    }

    QStringList expected;
    // With answers the numbers run twice: a count of 3 expects (1) (2) (3) (1) (2) (3).
    for (int round = 0; round < (options.answers ? 2 : 1); ++round) {
        for (int i = 1; i <= options.count; ++i) {
            expected += QStringLiteral("(%1)").arg(i);
        }
    }
    QCOMPARE(numbers, expected);
}

void SheetLayoutTest::pageCount_data() {
    QTest::addColumn<sheets::SheetOptions>("options");
    QTest::addColumn<int>("pages");
    using sheets::Paper;
    QTest::newRow("20 without answers fit one A4 page")
        << SheetOptionsFor({1}, 20, Paper::A4, false, false) << 1;
    QTest::newRow("20 without answers fit one B5 page")
        << SheetOptionsFor({1, 2, 3, 4}, 20, Paper::B5, false, false) << 1;
    QTest::newRow("20 with answers: one page of each")
        << SheetOptionsFor({1, 2, 3, 4}, 20, Paper::A4, true, false) << 2;
    QTest::newRow("100 without answers run on")
        << SheetOptionsFor({2}, 100, Paper::A4, false, false) << 4;
}

void SheetLayoutTest::pageCount() {
    QFETCH(sheets::SheetOptions, options);
    QFETCH(int, pages);
    const SheetLayout layout = LayOutSheet(sheets::MakeSheet(options));
    QCOMPARE(static_cast<int>(layout.pages.size()), pages);

    // Every page's footer carries the sheet number and its place among the pages.
    for (int page = 0; page < pages; ++page) {
        // The footer texts are collected in item order, so the sheet number must come before the
        // place, as in "2/4" on the second of four pages.
        QStringList footer;
        for (const PageItem& item : layout.pages[static_cast<std::size_t>(page)].items) {
            if (item.kind == PageItem::Kind::Text && item.role == TextRole::Footer) {
                footer += item.text;
            }
        }
        QCOMPARE(footer, QStringList({QStringLiteral("No. 004242"),
                                      QStringLiteral("%1/%2").arg(page + 1).arg(pages)}));
    }
}

// A printer is asked for the paper by name: A4, or the JIS B5 of Japanese schools.
void SheetLayoutTest::paperSize() {
    // Default options must give A4.
    sheets::SheetOptions options;
    QPageSize size = LayOutSheet(sheets::MakeSheet(options)).pageSize;
    QCOMPARE(size.id(), QPageSize::A4);
    QCOMPARE(size.size(QPageSize::Millimeter), QSizeF(210, 297));
    options.paper = sheets::Paper::B5;
    size = LayOutSheet(sheets::MakeSheet(options)).pageSize;
    // The JIS size of 182 × 257 mm, not ISO B5 at 176 × 250.
    QCOMPARE(size.id(), QPageSize::JisB5);
    QCOMPARE(size.size(QPageSize::Millimeter), QSizeF(182, 257));
}

QTEST_MAIN(SheetLayoutTest)
#include "sheet_layout_test.moc"
