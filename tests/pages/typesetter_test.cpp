/*
 * Paints lines of mathematics with a Typesetter onto white images at ten pixels to the point and
 * measures where the ink fell. Paint sizes each image from the line's math box plus a margin and
 * puts the baseline where the box's top meets that margin. Painted's helpers then find inked rows
 * and columns by a grey threshold. The tests use them to hold the ink inside the box, to put a
 * fraction's bar at the height of a minus sign with its parts centred and clear of it, and to keep
 * a radical's bar clear of its radicand.
 */
#include "typesetter.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <optional>
#include <vector>

#include "fraction_sheet.h"
#include "text_writer.h"

using namespace kalvenor;
using namespace kalvenor::test_support;
using namespace kalvenor::pages;

// Lets MathLine values go through QTest data columns.
Q_DECLARE_METATYPE(kalvenor::sheets::MathLine)

namespace {

// Lines are painted this many device pixels to the point, so that a point's worth of white shows.
constexpr int kScale = 10;
// The margin gives ink that strays out of the box somewhere to land inside the image, where the
// checks can see it instead of losing it to clipping.
constexpr qreal kMargin = 20;  // points of paper around the line

// A line painted on white, its baseline's left end at (kMargin, kMargin + ascent).
struct Painted {
    QImage image;
    MathBox box;
    QPointF baseline;  // in points

    // Pixels lighter than grey 160, such as the faint edges that antialiasing leaves, do not count
    // as ink.
    bool inked(int x, int y) const { return qGray(image.pixel(x, y)) < 160; }
    // The fraction test uses this count to find the bar as the widest inked row.
    int inkedInRow(int y) const {
        int count = 0;
        for (int x = 0; x < image.width(); ++x) {
            count += inked(x, y) ? 1 : 0;
        }
        return count;
    }
    // The ink's rows within columns [left, right), in device pixels.
    std::optional<std::pair<int, int>> inkRows(int left, int right, int top, int bottom) const {
        // The first inked pixel in a row ends the search along that row; the first such row is
        // kept as the top and every later one moves the bottom. Ink in rows 5 and 9 gives (5, 9),
        // both inclusive; no ink gives nullopt.
        std::optional<std::pair<int, int>> rows;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (inked(x, y)) {
                    rows = rows ? std::pair(rows->first, y) : std::pair(y, y);
                    break;
                }
            }
        }
        return rows;
    }
    // The ink's columns within rows [top, bottom).
    std::optional<std::pair<int, int>> inkColumns(int top, int bottom) const {
        // Every column of the image is scanned; only the rows are limited, and both ends are
        // inclusive.
        std::optional<std::pair<int, int>> columns;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = top; y < bottom; ++y) {
                if (inked(x, y)) {
                    columns = columns ? std::pair(columns->first, x) : std::pair(x, x);
                    break;
                }
            }
        }
        return columns;
    }
};

Painted Paint(const Typesetter& typesetter, const sheets::MathLine& line) {
    // The box is measured first because the baseline and the image size both depend on it; the
    // baseline sits at (20, 20 + ascent) points.
    Painted painted{{}, typesetter.mathBox(line), {}};
    painted.baseline = {kMargin, kMargin + painted.box.ascent};
    // A box 30 wide, with ascent 10 and descent 4, gives 70 × 54 points, so an image of 700 × 540
    // pixels.
    const QSizeF size(painted.box.width + 2 * kMargin,
                      painted.box.ascent + painted.box.descent + 2 * kMargin);
    painted.image = QImage((size * kScale).toSize(), QImage::Format_RGB32);
    painted.image.fill(Qt::white);
    QPainter painter(&painted.image);
    // Antialiased edges are why the checks allow a pixel of slack.
    painter.setRenderHint(QPainter::Antialiasing);
    // After scaling, the typesetter paints in points while the image counts pixels.
    painter.scale(kScale, kScale);
    painter.setPen(Qt::black);
    typesetter.paintMath(painter, painted.baseline, line);
    return painted;
}

// Rounds to the nearest pixel: 2.34 points becomes 23.
int Device(qreal points) {
    return qRound(points * kScale);
}

sheets::MathLine Fraction(sheets::MathLine numerator, sheets::MathLine denominator) {
    return Over(std::move(numerator), std::move(denominator));
}

}  // namespace

class TypesetterTest : public QObject {
    Q_OBJECT

  private slots:
    void inkStaysInItsBox_data();
    void inkStaysInItsBox();
    void fractionStacksOnTheAxis_data();
    void fractionStacksOnTheAxis();
    void radicalBarClearsRadicand_data();
    void radicalBarClearsRadicand();
};

void TypesetterTest::inkStaysInItsBox_data() {
    QTest::addColumn<sheets::MathLine>("line");
    std::vector<sheets::MathLine> lines;
    // Answers and worked lines of a four-problem fraction sheet are sorted by their text so that
    // equal lines sit together, and unique then drops the repeats.
    for (const sheets::SheetProblem& problem : FractionSheet(4).problems) {
        lines.push_back(problem.answer);
        lines.insert(lines.end(), problem.steps.begin(), problem.steps.end());
    }
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        return sheets::MathLineText(a) < sheets::MathLineText(b);
    });
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    for (const sheets::MathLine& line : lines) {
        QTest::newRow(sheets::MathLineText(line).c_str()) << line;
    }
    QTest::newRow("radical over a square")
        << std::move(sheets::LineBuilder().Radical(
                         std::move(sheets::LineBuilder().Number(3).Square().Text(" + 11")).Line()))
               .Line();
    QTest::newRow("fraction in a fraction")
        << Fraction(Fraction(Number(1), RootOf(Number(2))), Number(3));
}

// Everything a line paints lies within the box the layout keeps for it, from its baseline's
// left end to its advance: radical bars, raised squares and stacked fractions included.
void TypesetterTest::inkStaysInItsBox() {
    QFETCH(sheets::MathLine, line);
    const Typesetter typesetter;
    const Painted painted = Paint(typesetter, line);
    // Both scans cover the whole image and must find some ink.
    const auto rows = painted.inkRows(0, painted.image.width(), 0, painted.image.height());
    const auto columns = painted.inkColumns(0, painted.image.height());
    QVERIFY(rows && columns);
    // One pixel for the smoothing of an edge.
    QVERIFY2(rows->first >= Device(painted.baseline.y() - painted.box.ascent) - 1,
             qPrintable(QStringLiteral("ink %1 pt above the box")
                            .arg(painted.baseline.y() - painted.box.ascent -
                                 rows->first / qreal(kScale))));
    // With a baseline at 32 points and a descent of 4, the bottom is pixel 360, so ink down to 361
    // passes.
    QVERIFY2(rows->second <= Device(painted.baseline.y() + painted.box.descent) + 1,
             qPrintable(QStringLiteral("ink %1 pt below the box")
                            .arg(rows->second / qreal(kScale) - painted.baseline.y() -
                                 painted.box.descent)));
    // The left edge is the margin, 200 pixels in; the right edge is that plus the box's width.
    QVERIFY(columns->first >= Device(painted.baseline.x()) - 1);
    QVERIFY(columns->second <= Device(painted.baseline.x() + painted.box.width) + 1);
}

void TypesetterTest::fractionStacksOnTheAxis_data() {
    QTest::addColumn<sheets::MathLine>("fraction");
    const sheets::MathLine formula = MinusFivePlusMinusRootOf(
        std::move(sheets::LineBuilder().Number(5).Square().Text(" − 4 × 2 × 1")).Line());
    QTest::newRow("(−5 ± √17)/4") << Fraction(MinusFivePlusMinusRootOf(Number(17)), Number(4));
    QTest::newRow("formula over 2 × 2") << Fraction(formula, Plain("2 × 2"));
    QTest::newRow("√2/√3") << Fraction(RootOf(Number(2)), RootOf(Number(3)));
    QTest::newRow("3/2") << Fraction(Number(3), Number(2));
    QTest::newRow("1/12345") << Fraction(Number(1), Number(12345));
}

// A fraction's bar lies where a minus sign's stroke lies, so it stands on the line's baseline;
// the numerator and the denominator are centred over each other, each clear of the bar, a
// radical's bar included.
void TypesetterTest::fractionStacksOnTheAxis() {
    QFETCH(sheets::MathLine, fraction);
    const Typesetter typesetter;
    // The axis is how far the middle of the minus sign's ink lies above its baseline: rows 290 to
    // 299 with a baseline at 32 points give 32 − 29.45 = 2.55 points.
    const Painted minus = Paint(typesetter, Plain("−"));
    const auto minusRows =
        minus.inkRows(0, minus.image.width(), 0, minus.image.height()).value_or(std::pair(0, 0));
    const qreal axis = minus.baseline.y() - (minusRows.first + minusRows.second) / 2.0 / kScale;

    const Painted painted = Paint(typesetter, fraction);
    // The bar: the rows inked furthest across.
    int barTop = 0;
    // Strict comparison keeps the topmost of equally wide rows as the bar's top.
    for (int y = 1; y < painted.image.height(); ++y) {
        if (painted.inkedInRow(y) > painted.inkedInRow(barTop)) {
            barTop = y;
        }
    }
    const int barLength = painted.inkedInRow(barTop);
    QVERIFY(barLength > 0);
    int barBottom = barTop;
    // The bar grows downward while rows stay within two pixels of its length, since a stroke is
    // more than a pixel thick.
    while (painted.inkedInRow(barBottom + 1) >= barLength - 2) {
        ++barBottom;
    }
    // Rows 300 to 303 have their middle at 302 pixels, which is 30.2 points; with the baseline at
    // 32 that puts the bar 1.8 points up, and it must be within 0.3 of the axis.
    const qreal barMiddle = painted.baseline.y() - (barTop + barBottom + 1) / 2.0 / kScale;
    QVERIFY2(qAbs(barMiddle - axis) <= 0.3,
             qPrintable(QStringLiteral("bar %1 pt above the baseline, the minus %2 pt")
                            .arg(barMiddle)
                            .arg(axis)));

    // The numerator is sought above the bar's rows and the denominator below them, across the full
    // width.
    const auto numeratorRows = painted.inkRows(0, painted.image.width(), 0, barTop);
    const auto denominatorRows =
        painted.inkRows(0, painted.image.width(), barBottom + 1, painted.image.height());
    QVERIFY(numeratorRows && denominatorRows);
    // At least a point of white on either side of the bar.
    QVERIFY2(barTop - numeratorRows->second > kScale, "numerator on the bar");
    QVERIFY2(denominatorRows->first - barBottom > kScale, "denominator on the bar");

    // The row check above found ink in both spans, so value() has something to return.
    const auto numerator = painted.inkColumns(0, barTop).value();
    const auto denominator = painted.inkColumns(barBottom + 1, painted.image.height()).value();
    // Each sum is twice a centre. A numerator over 300–400 and a denominator over 310–410 give
    // (700 − 720) / 2 / 10 = −1 point, beyond the 0.6 allowed.
    const qreal offCentre =
        ((numerator.first + numerator.second) - (denominator.first + denominator.second)) / 2.0 /
        kScale;
    QVERIFY2(qAbs(offCentre) <= 0.6,
             qPrintable(QStringLiteral("numerator %1 pt right of the denominator").arg(offCentre)));
    // The bar reaches past both.
    const auto barColumns = painted.inkColumns(barTop, barBottom + 1).value();
    // The bar must overhang both parts strictly, on the left and on the right.
    QVERIFY(barColumns.first < std::min(numerator.first, denominator.first));
    QVERIFY(barColumns.second > std::max(numerator.second, denominator.second));
}

void TypesetterTest::radicalBarClearsRadicand_data() {
    QTest::addColumn<sheets::MathLine>("radicand");
    QTest::newRow("17") << Number(17);
    QTest::newRow("3² + 11")
        << std::move(sheets::LineBuilder().Number(3).Square().Text(" + 11")).Line();
    QTest::newRow("(−5)² − 4 × 2 × 1")
        << std::move(
               sheets::LineBuilder().Text("(").Number(-5).Text(")").Square().Text(" − 4 × 2 × 1"))
               .Line();
}

// Over the radicand, white separates the bar from what it covers, a raised square included.
void TypesetterTest::radicalBarClearsRadicand() {
    QFETCH(sheets::MathLine, radicand);
    const Typesetter typesetter;
    const Painted painted = Paint(typesetter, RootOf(radicand));
    // The scan starts past the √ sign's advance and stops a point short of the line's end, so it
    // sees only the bar and what lies under it.
    const int left = Device(painted.baseline.x() + typesetter.textWidth(TextRole::Root, "√"));
    const int right = Device(painted.baseline.x() + painted.box.width) - kScale;
    const auto ink = painted.inkRows(left, right, 0, painted.image.height());
    QVERIFY(ink);
    // The first run of inked rows is the bar, ending at barBottom; the run of white rows after it
    // is the gap above the radicand.
    int y = ink->first;
    while (y < ink->second && painted.inkRows(left, right, y, y + 1)) {
        ++y;
    }
    const int barBottom = y;
    while (y < ink->second && !painted.inkRows(left, right, y, y + 1)) {
        ++y;
    }
    // A bar two points thick or more means the first run ran on into the radicand; the gap must be
    // at least half a point, which is 5 pixels.
    QVERIFY2(barBottom - ink->first < kScale * 2, "the bar runs into the radicand");
    QVERIFY2(
        y - barBottom >= kScale / 2,
        qPrintable(
            QStringLiteral("%1 pt of white under the bar").arg((y - barBottom) / qreal(kScale))));
}

QTEST_MAIN(TypesetterTest)
#include "typesetter_test.moc"
