#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>

#include "page_fonts.h"
#include "sheet.h"

class QPainter;

namespace kalvenor::pages {

// The room a line of mathematics takes on its baseline: what it advances, and how far its ink may
// reach above and below the baseline. A line of figures and signs takes the Math face's ascent
// and descent; a radical's bar or a stacked fraction reaches further.
struct MathBox {
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
};

class MathSink;

// Sets text and lines of mathematics on a baseline. Widths are what painting advances, so a
// layout measured here matches the page painted later. Each role's font and metrics are looked
// up once, when the typesetter is made.
class Typesetter {
  public:
    Typesetter();

    const QFont& font(TextRole role) const;
    const QFontMetricsF& metrics(TextRole role) const;

    qreal textWidth(TextRole role, const QString& text) const;
    void paintText(QPainter& painter, QPointF baseline, TextRole role, const QString& text) const;

    MathBox mathBox(const sheets::MathLine& line) const;
    qreal mathWidth(const sheets::MathLine& line) const;
    void paintMath(QPainter& painter, QPointF baseline, const sheets::MathLine& line) const;

  private:
    static constexpr std::size_t kRoles = static_cast<std::size_t>(TextRole::Footer) + 1;
    // The line itself, and the numerators and denominators of its fractions.
    static constexpr std::size_t kLevels = 2;
    using Fonts = std::array<QFont, kRoles>;
    using Metrics = std::array<QFontMetricsF, kRoles>;

    const QFont& font(TextRole role, int level) const;
    const QFontMetricsF& metrics(TextRole role, int level) const;

    MathBox setLine(MathSink* sink, QPointF baseline, const sheets::MathLine& line,
                    int level) const;
    MathBox setPiece(MathSink* sink, QPointF baseline, const sheets::MathPiece& piece,
                     int level) const;
    MathBox setRadical(MathSink* sink, QPointF baseline, const sheets::MathPiece& radical,
                       int level) const;
    MathBox setFraction(MathSink* sink, QPointF baseline, const sheets::MathPiece& fraction,
                        int level) const;

    std::array<Fonts, kLevels> fonts_;
    std::array<Metrics, kLevels> metrics_;
    std::array<qreal, kLevels> mathAxis_{};  // the middle of the minus sign, above the baseline
    std::array<QRectF, kLevels> rootSign_;   // the root sign's ink on its baseline
};

}  // namespace kalvenor::pages
