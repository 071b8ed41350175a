#pragma once

#include "sheet.h"

class QSettings;

namespace kalvenor {

// The teacher's choices kept between runs: kinds, count, paper, title and the two switches.
// The sheet number is never kept, so a new run makes a new sheet unless the teacher types one.
// A value that is missing, of the wrong type or out of range falls back to its default alone, so a
// damaged or foreign settings file costs at most the choices it garbled.
sheets::SheetOptions LoadSheetChoices(const QSettings& settings);
void SaveSheetChoices(QSettings& settings, const sheets::SheetOptions& options);

}  // namespace kalvenor
