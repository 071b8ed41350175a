/*
 * Keeps the record of rounds and answers in memory for the run. beginRound appends a summary whose
 * id is its one-based position. recordAnswer stores each answer and recomputes that round's
 * correct and hint totals from the latest answer at each position. finishRound stamps the time.
 * rounds() hands the summaries back newest first. The constructor does nothing with its path, and
 * shareByKind returns an empty list.
 */
#include "practice_record.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>

namespace kalvenor {

PracticeRecord::PracticeRecord(const QString&) {}
PracticeRecord::~PracticeRecord() = default;

QString PracticeRecord::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("record.sqlite"));
}

bool PracticeRecord::canSave() const {
    return true;
}

QString PracticeRecord::notice() const {
    return {};
}

std::optional<qint64> PracticeRecord::beginRound(const RoundStart& round) {
    RoundSummary summary;
    // Ids start at 1 and equal the index plus one, which is how rounds_[round - 1] finds a round
    // later; the third round begun gets id 3.
    summary.id = qint64(rounds_.size()) + 1;
    summary.started = round.started;
    summary.kinds = round.kinds;
    summary.number = round.number;
    summary.count = round.count;
    rounds_.push_back(summary);
    return summary.id;
}

bool PracticeRecord::recordAnswer(qint64 round, const RecordedAnswer& answer) {
    if (round < 1 || round > qint64(rounds_.size())) {
        return false;
    }
    answers_.push_back({round, answer});
    RoundSummary& summary = rounds_[std::size_t(round - 1)];
    summary.correct = 0;
    summary.hints = 0;
    // One slot per position, and later entries overwrite earlier ones in the loop below, so a
    // position answered twice counts only its last answer: with count 10, a wrong then a right
    // answer at position 2 leaves the right one in slot 2.
    std::vector<const RecordedAnswer*> latest(std::size_t(summary.count), nullptr);
    for (const Entry& entry : answers_) {
        if (entry.round == round && entry.answer.position < summary.count) {
            latest[std::size_t(entry.answer.position)] = &entry.answer;
        }
    }
    for (const RecordedAnswer* last : latest) {
        if (last) {
            // A position counts as correct only when its last answer is final and carries the
            // verdict "正解"; hints add up from those last answers only.
            summary.correct += last->final && last->verdict == QStringLiteral("正解") ? 1 : 0;
            summary.hints += last->hints;
        }
    }
    return true;
}

bool PracticeRecord::finishRound(qint64 round, qint64 milliseconds) {
    if (round < 1 || round > qint64(rounds_.size())) {
        return false;
    }
    rounds_[std::size_t(round - 1)].milliseconds = milliseconds;
    rounds_[std::size_t(round - 1)].finished = true;
    return true;
}

std::vector<RoundSummary> PracticeRecord::rounds() const {
    // Built from reverse iterators, so the newest round comes first.
    return {rounds_.rbegin(), rounds_.rend()};
}

std::vector<KindShare> PracticeRecord::shareByKind() const {
    return {};
}

}  // namespace kalvenor
