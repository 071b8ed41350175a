#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QString>
#include <array>

#include "page_fonts.h"
#include "sheet.h"

class QPainter;

namespace kalvenor::pages {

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

    qreal mathWidth(const sheets::MathLine& line) const;
    void paintMath(QPainter& painter, QPointF baseline, const sheets::MathLine& line) const;

  private:
    static constexpr std::size_t kRoles = static_cast<std::size_t>(TextRole::Footer) + 1;

    qreal setLine(QPainter* painter, QPointF baseline, const sheets::MathLine& line) const;
    qreal setPiece(QPainter* painter, QPointF baseline, const sheets::MathPiece& piece) const;
    qreal setRadical(QPainter* painter, QPointF baseline, const sheets::MathPiece& radical) const;

    std::array<QFont, kRoles> fonts_;
    std::array<QFontMetricsF, kRoles> metrics_;
};

}  // namespace kalvenor::pages
