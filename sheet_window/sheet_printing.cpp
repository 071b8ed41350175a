#include "sheet_printing.h"

#include <QMarginsF>
#include <QPainter>
#include <QPrinter>

#include "page_painter.h"
#include "typesetter.h"

namespace kalvenor {

namespace {

// The largest rectangle of the sheet's proportions centred in the paper: a teacher who picks
// other paper in the print dialog gets the sheet scaled, not cut.
QRectF FitPage(const QSizeF& page, const QRectF& paper) {
    const QSizeF fitted = page.scaled(paper.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), fitted);
    target.moveCenter(paper.center());
    return target;
}

}  // namespace

void PreparePrinter(QPrinter& printer, const pages::SheetLayout& layout) {
    printer.setFullPage(true);
    printer.setPageSize(layout.pageSize);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

bool PrintSheet(const pages::SheetLayout& layout, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QSizeF page = layout.pageSize.size(QPageSize::Point);
    const pages::Typesetter typesetter;
    for (int index = 0; index < int(layout.pages.size()); ++index) {
        if (index > 0) {
            printer.newPage();
        }
        pages::PaintPage(painter, typesetter, layout, index,
                         FitPage(page, paper.translated(-paper.topLeft())));
    }
    return painter.end();
}

}  // namespace kalvenor
