/*
 * Paints one laid-out page by mapping its point coordinates onto a target rectangle, then drawing
 * each item either through the shared typesetter (text, math) or as plain strokes (boxes, rules).
 * PaintPage sets the transform inside a save/restore pair and hands every item to PaintItem, which
 * picks by kind.
 */
#include "page_painter.h"

#include <QPainter>

#include "typesetter.h"

namespace kalvenor::pages {
namespace {

// Pen widths are in page points, so they scale with the page like everything else.
constexpr qreal kBoxPen = 0.8;
constexpr qreal kRulePen = 0.6;

void PaintItem(QPainter& painter, const Typesetter& typesetter, const PageItem& item) {
    switch (item.kind) {
        case PageItem::Kind::Text:
            typesetter.paintText(painter, item.baseline, item.role, item.text);
            break;
        case PageItem::Kind::Math:
            typesetter.paintMath(painter, item.baseline, item.math);
            break;
        case PageItem::Kind::Box:
            painter.setPen(QPen(Qt::black, kBoxPen));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(item.box);
            break;
        case PageItem::Kind::Rule:
            painter.setPen(QPen(Qt::black, kRulePen));
            painter.drawLine(item.rule);
            break;
    }
}

}  // namespace

void PaintPage(QPainter& painter, const Typesetter& typesetter, const SheetLayout& layout, int page,
               const QRectF& target) {
    const QSizeF size = layout.pageSize.size(QPageSize::Point);
    // The smaller ratio keeps the page undistorted: a width ratio of 2 and a height ratio of 2.1
    // give a scale of 2.
    const qreal scale = std::min(target.width() / size.width(), target.height() / size.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const PageItem& item : layout.pages.at(static_cast<std::size_t>(page)).items) {
        // Box and rule items leave a wider pen set, so each item starts again from a plain black
        // pen.
        painter.setPen(Qt::black);
        PaintItem(painter, typesetter, item);
    }
    painter.restore();
}

}  // namespace kalvenor::pages
