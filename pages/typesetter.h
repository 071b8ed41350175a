#pragma once

#include <QPointF>
#include <QString>

#include "page_fonts.h"
#include "sheet.h"

class QPainter;

namespace kalvenor::pages {

// Sets text and lines of mathematics on a baseline. Widths are what painting advances, so a
// layout measured here matches the page painted later.
qreal TextWidth(TextRole role, const QString& text);
void PaintText(QPainter& painter, QPointF baseline, TextRole role, const QString& text);

qreal MathWidth(const sheets::MathLine& line);
void PaintMath(QPainter& painter, QPointF baseline, const sheets::MathLine& line);

}  // namespace kalvenor::pages
