/*
 * Passes a practice round's life to the record: started opens a round and keeps what beginRound
 * returns in round_, answered writes the current problem against it, and finished stores the
 * elapsed time. Without a record, or with no round_ held, answered and finished do nothing.
 */
#include "round_recorder.h"

#include <QDateTime>

#include "practice_record.h"
#include "text_writer.h"

namespace kalvenor {

void RoundRecorder::started(const RoundChoice& choice, int count) {
    // Cleared first, so a start with no record leaves no id from the previous round for answered
    // or finished to write to.
    round_.reset();
    if (record_ == nullptr) {
        return;
    }
    round_ = record_->beginRound({.started = QDateTime::currentDateTime(),
                                  .kinds = choice.kinds,
                                  .number = choice.number,
                                  .count = count});
}

void RoundRecorder::answered(const PracticeRound& round) {
    if (record_ == nullptr || !round_) {
        return;
    }
    // The current problem is taken as the one just checked; when its solution was shown, a fixed
    // verdict text replaces the check's own.
    const ProblemState& problem = round.current();
    record_->recordAnswer(
        *round_,
        {.position = round.position(),
         .kind = problem.problem.kind,
         .question = QString::fromStdString(sheets::MathLineText(problem.problem.question)),
         .typed = problem.answer,
         .verdict = problem.solutionShown ? QStringLiteral("解き方を見た") : problem.result.verdict,
         .final = problem.stands(),
         .hints = problem.hints});
}

void RoundRecorder::finished(const PracticeRound& round) {
    if (record_ != nullptr && round_) {
        record_->finishRound(*round_, round.elapsedMilliseconds());
    }
}

}  // namespace kalvenor
