#include "label_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QtMath>
#include <algorithm>
#include <iterator>

#include "app_identity.h"
#include "japanese_faces.h"
#include "layout.h"

namespace kalvenor {
namespace {

// The proportional Gothic faces of Windows and macOS, then the Linux distributions'.
const QStringList kLabelFamilies =
    QStringList{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                QStringLiteral("Hiragino Sans")} +
    JapaneseFaces();
constexpr int kLabelPointSize = 12;
constexpr qreal kSmallestLabelPointSize = 8;
constexpr qreal kLabelPointStep = 0.5;

// The UI Gothic faces of Windows and macOS, then the Linux distributions'.
const QStringList kButtonFamilies =
    QStringList{QStringLiteral("MS UI Gothic"), QStringLiteral("Hiragino Sans")} + JapaneseFaces();
constexpr int kButtonPointSize = 9;

// The characters of the two kinds of line the drill writes: whole-number roots with a comma, and
// surd roots with a root sign (questions use the characters both share). The tallest and the
// deepest of a kind bound the ink of any line of that kind.
const QString kWholeRootCharacters = QStringLiteral("χ0123456789＋－＝ ,");
const QString kSurdRootCharacters = QStringLiteral("χ0123456789＋－＝±√");
const QString* const kLineKinds[] = {&kWholeRootCharacters, &kSurdRootCharacters};

QFont JapaneseFont(const QStringList& families, int pointSize) {
    QFont font;
    font.setFamilies(families);
    font.setPointSize(pointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setStyleHint(QFont::SansSerif);
    // Each named face holds every character the drill writes. With one of them installed, Qt
    // need not ask fontconfig for faces to fill in missing characters, a search that costs
    // about a fifth of the window's start-up; without one, the fallback face needs it.
    // (QFontDatabase::hasFamily would ask fontconfig for aliases, which costs as much again.)
    const QStringList installed = QFontDatabase::families();
    if (std::any_of(families.begin(), families.end(),
                    [&](const QString& family) { return installed.contains(family); })) {
        font.setStyleStrategy(QFont::NoFontMerging);
    }
    return font;
}

// Lighter than this, a pixel at the edge of a glyph is hardly seen and may be cut.
constexpr uchar kFaintInk = 208;

// The device pixel rows a line inks above and below its baseline,
// measured as drawn: hinting moves the outlines by a fraction of a pixel.
struct InkRows {
    int above;
    int below;
};

InkRows LineInkRows(const QFont& font, const QString& line, qreal devicePixelRatio) {
    const QFontMetricsF metrics(font);
    const QSize extent(qCeil((metrics.horizontalAdvance(line) + 1) * devicePixelRatio),
                       qCeil(metrics.height() * 3 * devicePixelRatio));
    const int origin = extent.height() / 2;  // the baseline, on a whole pixel as on screen
    QImage probe(extent, QImage::Format_Grayscale8);
    probe.setDevicePixelRatio(devicePixelRatio);
    probe.fill(Qt::white);
    QPainter painter(&probe);
    painter.setFont(font);
    painter.drawText(QPointF(0, origin / devicePixelRatio), line);
    painter.end();

    InkRows ink{0, 0};
    for (int y = 0; y < probe.height(); ++y) {
        const uchar* row = probe.constScanLine(y);
        if (std::any_of(row, row + probe.width(), [](uchar grey) { return grey < kFaintInk; })) {
            ink.above = std::max(ink.above, origin - y);
            ink.below = std::max(ink.below, y + 1 - origin);
        }
    }
    return ink;
}

int LabelRows(int labelHeight, qreal devicePixelRatio) {
    return qFloor(labelHeight * devicePixelRatio);
}

// Either kind of line fits the answer label at each display scale the window is made for.
bool FitsTheAnswer(const QFont& font) {
    return std::all_of(
        std::begin(identity::kDisplayScales), std::end(identity::kDisplayScales), [&](qreal ratio) {
            const int rows = LabelRows(layout::kAnswer.height(), ratio);
            return std::all_of(std::begin(kLineKinds), std::end(kLineKinds),
                               [&](const QString* line) {
                                   const InkRows ink = LineInkRows(font, *line, ratio);
                                   return ink.above + ink.below <= rows;
                               });
        });
}

}  // namespace

QFont LabelFont() {
    QFont font = JapaneseFont(kLabelFamilies, kLabelPointSize);
    while (font.pointSizeF() > kSmallestLabelPointSize && !FitsTheAnswer(font)) {
        font.setPointSizeF(font.pointSizeF() - kLabelPointStep);
    }
    return font;
}

qreal LineBaseline(const QFont& font, const QString& line, int labelHeight,
                   qreal devicePixelRatio) {
    const InkRows ink = LineInkRows(font, line, devicePixelRatio);
    const int highest = ink.above;  // the baseline no higher than the tallest ink allows
    const int lowest = LabelRows(labelHeight, devicePixelRatio) - ink.below;
    const int topAligned = qRound(QFontMetricsF(font).ascent() * devicePixelRatio);
    const int baseline =
        highest <= lowest ? std::clamp(topAligned, highest, lowest) : (highest + lowest) / 2;
    return baseline / devicePixelRatio;
}

QFont ButtonFont() {
    return JapaneseFont(kButtonFamilies, kButtonPointSize);
}

}  // namespace kalvenor
