#pragma once

#include <QLineF>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "page_fonts.h"
#include "sheet.h"

namespace kalvenor::pages {

// One thing drawn on a page, placed in points from the page's top left corner.
struct PageItem {
    enum class Kind { Text, Math, Box, Rule };

    Kind kind = Kind::Text;
    TextRole role = TextRole::Body;
    QPointF baseline;       // Text and Math: the left end of the baseline
    QString text;           // Text
    sheets::MathLine math;  // Math
    QRectF box;             // Box
    QLineF rule;            // Rule
};

struct LaidOutPage {
    std::vector<PageItem> items;
};

// The whole sheet placed on pages once; painting, printing and previewing draw these pages as
// they are, so every device shows the same breaks.
struct SheetLayout {
    QPageSize pageSize;
    std::vector<LaidOutPage> pages;
};

QPageSize PageSizeOf(sheets::Paper paper);

SheetLayout LayOutSheet(const sheets::Sheet& sheet);

}  // namespace kalvenor::pages
