#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

#include "practice_record.h"

namespace kalvenor::bench {

// Some years of daily practice: one round every eight hours or so, every kind in turn, ten
// answers each with a few mended on the way, all but the last round finished. What the list, the
// sums, the charts and the opening check read. False when a write fails.
inline bool FillRecord(const QString& path, int rounds) {
    constexpr int kProblems = 10;
    PracticeRecord record(path, PracticeRecord::Sync::System);
    if (!record.canSave()) {
        return false;
    }
    const QDateTime first = QDateTime::currentDateTime().addDays(-rounds / 3);
    for (int r = 0; r < rounds; ++r) {
        const int kind = r % 4 + 1;
        const auto round = record.beginRound({first.addSecs(qint64(r) * 8 * 3600),
                                              {kind},
                                              std::uint32_t(r % 999999 + 1),
                                              kProblems});
        if (!round) {
            return false;
        }
        for (int p = 0; p < kProblems; ++p) {
            RecordedAnswer answer{p,
                                  kind,
                                  QStringLiteral("x² + 2x − 15 = 0"),
                                  QStringLiteral("x = −5, 3"),
                                  QStringLiteral("正解"),
                                  true,
                                  (r + p) % 3 == 0 ? 1 : 0};
            if ((r + p) % 5 == 0) {
                answer.verdict = QStringLiteral("もう少し");
                answer.final = false;
                if (!record.recordAnswer(*round, answer)) {
                    return false;
                }
                answer.verdict =
                    (r + p) % 2 ? QStringLiteral("正解") : QStringLiteral("ちがいます");
                answer.final = true;
            }
            if (!record.recordAnswer(*round, answer)) {
                return false;
            }
        }
        if (r + 1 < rounds && !record.finishRound(*round, 120000 + r % 300 * 1000)) {
            return false;
        }
    }
    return true;
}

}  // namespace kalvenor::bench
