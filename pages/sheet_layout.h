#pragma once

#include <QLineF>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "page_fonts.h"
#include "page_plan.h"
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
    qreal scale = 1;        // Text: set this much smaller than its role's size, to fit its width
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

// The sheet's plan from the measures of this typesetter's faces: the pages LayOutSheet lays out,
// and the pages the LaTeX of the same sheet is written on.
sheets::PagePlan PlanSheet(const sheets::Sheet& sheet);

SheetLayout LayOutSheet(const sheets::Sheet& sheet);

}  // namespace kalvenor::pages
