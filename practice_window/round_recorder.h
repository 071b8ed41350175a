#pragma once

#include <QtGlobal>

#include <optional>

#include "practice_round.h"

namespace kalvenor {

class PracticeRecord;

// The one place the window writes to the practice record: a round when it starts, each answer the
// moment it is checked (or its solution shown), the time when the round ends. With no record, or
// one that cannot save, practice goes on all the same.
class RoundRecorder {
  public:
    explicit RoundRecorder(PracticeRecord* record) : record_(record) {}

    void started(const RoundChoice& choice, int count);
    void answered(const PracticeRound& round);
    void finished(const PracticeRound& round);

  private:
    PracticeRecord* record_;
    std::optional<qint64> round_;
};

}  // namespace kalvenor
