#pragma once

#include <QRectF>

#include "sheet_layout.h"

class QPainter;

namespace kalvenor::pages {

class Typesetter;

// Paints one laid-out page scaled into `target`, a rectangle in the painter's coordinates with
// the page's proportions: a PDF page, a printer's paper or a preview's page alike. A document's
// pages share one typesetter, as making one looks up every face.
void PaintPage(QPainter& painter, const Typesetter& typesetter, const SheetLayout& layout, int page,
               const QRectF& target);

}  // namespace kalvenor::pages
