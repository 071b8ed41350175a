#pragma once

#include "sheet_layout.h"

class QPrinter;

namespace kalvenor {

// Readies a printer for the sheet's paper, with the whole sheet as the printable area: the page
// layout keeps its own margins.
void PreparePrinter(QPrinter& printer, const pages::SheetLayout& layout);

// Paints every page of the sheet on the printer the print dialog set up, each page scaled into
// the printer's paper with its proportions kept. False when the printer could not be opened.
bool PrintSheet(const pages::SheetLayout& layout, QPrinter& printer);

}  // namespace kalvenor
