#pragma once

#include "sheet.h"

class QIODevice;

namespace kalvenor::pages {

// Writes the sheet as a PDF with its faces embedded as subsets and its text extractable.
// Needs a QGuiApplication (any platform, offscreen included) for the fonts.
bool WriteSheetPdf(const sheets::Sheet& sheet, QIODevice& device);

}  // namespace kalvenor::pages
