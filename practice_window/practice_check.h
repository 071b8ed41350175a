#pragma once

#include <QString>

#include "sheet.h"

namespace kalvenor {

// The verdict on one typed answer, as the window shows it: one of 正解, もう少し, ちがいます or
// 読み取れません, the reason in one short Japanese sentence, and whether the answer now stands
// (正解 and ちがいます do; an unfinished or unreadable answer may be mended and checked again).
struct CheckResult {
    QString verdict;
    QString reason;
    bool stands = false;
};

inline const QString kCorrect = QStringLiteral("正解");
inline const QString kUnfinished = QStringLiteral("もう少し");
inline const QString kWrong = QStringLiteral("ちがいます");
inline const QString kUnreadable = QStringLiteral("読み取れません");

// The window's one way to the answer checker.
CheckResult checkAnswer(const QString& typed, const sheets::SheetProblem& problem);

}  // namespace kalvenor
