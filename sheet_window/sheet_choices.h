#pragma once

#include <cstdint>

#include "sheet.h"

class QSettings;

namespace kalvenor {

class UnitSource;

// The teacher's choices kept between runs: kinds, count, paper, title and the two switches.
// The sheet number is never kept, so a new run makes a new sheet unless the teacher types one.
// A value that is missing, of the wrong type or out of range falls back to its default alone, so a
// damaged or foreign settings file costs at most the choices it garbled.
sheets::SheetOptions LoadSheetChoices(const QSettings& settings);
void SaveSheetChoices(QSettings& settings, const sheets::SheetOptions& options);

inline constexpr int kMinCount = 1;
inline constexpr int kMaxCount = 100;
inline constexpr std::uint32_t kMinNumber = 1;
inline constexpr std::uint32_t kMaxNumber = 999999;

// A fresh sheet number, 1 … 999999.
std::uint32_t DrawSheetNumber(UnitSource& source);

}  // namespace kalvenor
