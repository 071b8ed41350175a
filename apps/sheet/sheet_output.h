#pragma once

#include <QString>
#include <optional>

#include "sheet.h"
#include "sheet_request.h"

namespace kalvenor {

// Writes the sheet in the format asked for to a file, or to standard output for "-". A file is
// written beside its final place and renamed over it only when complete, so a failure leaves any
// earlier file as it was. Returns why it failed, or nothing.
std::optional<QString> WriteSheet(const sheets::Sheet& sheet, SheetFormat format,
                                  const QString& output);

}  // namespace kalvenor
