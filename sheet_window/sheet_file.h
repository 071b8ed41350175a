#pragma once

#include <QString>

#include "sheet.h"

namespace kalvenor {

// Writes the sheet as PDF to `path` through a temporary file in the same folder that replaces
// the old file only once complete. False, with the reason in `error`, when it cannot.
bool SaveSheetPdf(const sheets::Sheet& sheet, const QString& path, QString* error);

}  // namespace kalvenor
