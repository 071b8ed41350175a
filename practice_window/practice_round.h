#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

#include "kinds.h"
#include "practice_check.h"
#include "sheet.h"

namespace kalvenor {

// How many problems a round may hold: enough to be worth a sitting, few enough to finish one.
inline constexpr sheets::Limits kRoundCountLimits{5, 50};
inline constexpr int kDefaultRoundCount = 10;

// What a round is made from: the same kinds, count and number as a worksheet give the same
// problems in the same order, so a student can check a paper sheet by typing its number.
struct RoundChoice {
    std::vector<int> kinds{1};
    int count = kDefaultRoundCount;
    std::uint32_t number = 1;

    friend bool operator==(const RoundChoice&, const RoundChoice&) = default;
};

std::vector<sheets::SheetProblem> RoundProblems(const RoundChoice& choice);

// Where a problem of the round stands.
struct ProblemState {
    sheets::SheetProblem problem;
    QString answer;              // the last answer checked, as typed
    CheckResult result;          // its verdict; an empty verdict before the first check
    int hints = 0;               // worked lines asked for, one at a time
    bool solutionShown = false;  // every worked line shown; the problem counts as wrong

    bool stands() const { return result.stands; }
    bool correct() const { return result.stands && result.verdict == kCorrect; }
};

// One round of practice, kept apart from any window: the problems in order, the student's checks,
// hints and the time taken. The clock gives milliseconds from any fixed point.
class PracticeRound {
  public:
    using Checker = std::function<CheckResult(const QString& typed, const sheets::SheetProblem&)>;
    using Clock = std::function<std::int64_t()>;

    PracticeRound(std::vector<sheets::SheetProblem> problems, Checker checker, Clock clock);

    int count() const { return int(problems_.size()); }
    int position() const { return position_; }  // from 0; count() once finished
    bool finished() const { return position_ >= count(); }
    const ProblemState& current() const { return problems_.at(std::size_t(position_)); }
    const std::vector<ProblemState>& problems() const { return problems_; }

    // Checks `typed` against the current problem. Once its answer stands, it stays as it was and
    // its verdict is given back again: a standing answer is not checked twice.
    const CheckResult& check(const QString& typed);
    // The next worked line, false when no line is left to show short of the answer itself.
    bool showHint();
    // Every worked line; the problem then counts as wrong and its answer stands.
    void showSolution();
    // On to the next problem, whether or not this one was answered; ends the round after the
    // last.
    void next();

    // The worked lines shown for the current problem.
    std::vector<sheets::MathLine> shownSteps() const;

    int score() const;
    int hintsUsed() const;
    // From the round's start to its end, or to now while it runs.
    std::int64_t elapsedMilliseconds() const;

    std::vector<sheets::SheetProblem> allProblems() const;
    // The problems not answered 正解, in their order.
    std::vector<sheets::SheetProblem> missedProblems() const;

  private:
    ProblemState& state() { return problems_.at(std::size_t(position_)); }

    std::vector<ProblemState> problems_;
    Checker checker_;
    Clock clock_;
    int position_ = 0;
    std::int64_t started_ = 0;
    std::int64_t ended_ = 0;
};

// "3分12秒", "45秒"
QString DurationText(std::int64_t milliseconds);

}  // namespace kalvenor
