#pragma once

// The answers the record's tests write, the same in the test and in the program it kills, so that
// what comes back can be compared with what was written answer by answer.

#include <QString>

#include "practice_record.h"

namespace kalvenor::testing {

// The i-th answer of a round of ten: a few tries at each problem, the last one standing, typed as
// a student types, full-width characters and all.
inline RecordedAnswer NumberedAnswer(int i) {
    RecordedAnswer answer;
    answer.position = i / 3 % 10;
    answer.kind = i % 4 + 1;
    answer.question = QStringLiteral("x² + %1x − 15 = 0").arg(i % 7 + 1);
    answer.typed = QStringLiteral("ｘ＝−５、%1 (%2)").arg(i % 9).arg(i);
    answer.final = i % 3 == 2;
    answer.verdict = answer.final
                         ? (i % 2 == 0 ? QStringLiteral("正解") : QStringLiteral("ちがいます"))
                         : QStringLiteral("もう少し");
    answer.hints = i % 3;
    return answer;
}

}  // namespace kalvenor::testing
