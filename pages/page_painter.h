#pragma once

#include <QRectF>

#include "sheet_layout.h"

class QPainter;

namespace kalvenor::pages {

// Paints one laid-out page scaled into `target`, a rectangle in the painter's coordinates with
// the page's proportions: a PDF page, a printer's paper or a preview's page alike.
void PaintPage(QPainter& painter, const SheetLayout& layout, int page, const QRectF& target);

}  // namespace kalvenor::pages
