/*
 * Lays the sheet out once, then paints each page into a zero-margin QPdfWriter on the given
 * device. It returns false if painting cannot begin, and otherwise whether the painter ends
 * cleanly.
 */
#include "pdf_output.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

#include "page_painter.h"
#include "sheet_layout.h"
#include "typesetter.h"

namespace kalvenor::pages {

bool WriteSheetPdf(const sheets::Sheet& sheet, QIODevice& device) {
    const SheetLayout layout = LayOutSheet(sheet);
    QPdfWriter writer(&device);
    writer.setPageSize(layout.pageSize);
    writer.setPageMargins(QMarginsF());
    writer.setTitle(QString::fromStdString(sheets::SheetTitle(sheet.options)));
    writer.setCreator(QCoreApplication::applicationName());

    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    // This is the whole page in device pixels at the writer's resolution, and PaintPage scales
    // points into it.
    const QRectF page = writer.pageLayout().fullRectPixels(writer.resolution());
    const Typesetter typesetter;
    for (int i = 0; i < static_cast<int>(layout.pages.size()); ++i) {
        // Beginning the painter opens the first page, so a new page is needed only before each
        // later one.
        if (i > 0) {
            writer.newPage();
        }
        PaintPage(painter, typesetter, layout, i, page);
    }
    return painter.end();
}

}  // namespace kalvenor::pages
