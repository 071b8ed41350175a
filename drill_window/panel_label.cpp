/*
 * Paints the panel's one-line labels itself. It places the baseline with LineBaseline rather than
 * with QLabel's own layout, so the ink fits the label at the screen's pixel ratio.
 */
#include "panel_label.h"

#include <QPainter>

#include "label_font.h"

namespace kalvenor {

PanelLabel::PanelLabel(const QRect& geometry, const QFont& font, Qt::Alignment alignment,
                       QWidget* parent)
    : QLabel(parent) {
    setGeometry(geometry);
    setFont(font);
    setAlignment(alignment);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
}

void PanelLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const qreal advance = QFontMetricsF(font()).horizontalAdvance(text());
    // Only horizontal centring is honoured: width 193 and advance 100 start the text at 46.5, and
    // any other alignment starts at 0.
    const qreal left = alignment().testFlag(Qt::AlignHCenter) ? (width() - advance) / 2 : 0;
    const qreal baseline = LineBaseline(font(), text(), height(), devicePixelRatioF());
    painter.drawText(QPointF(left, baseline), text());
}

}  // namespace kalvenor
