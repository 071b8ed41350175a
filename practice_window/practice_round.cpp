/*
 * Turns a round choice into problems through the sheet generator and then runs the round. Each
 * problem keeps its own state, and the position only moves forward. The injected checker gives
 * each verdict, and the injected clock gives each time. check, showHint and showSolution all act
 * on the problem at the current position and leave a standing answer unchanged. next() moves on
 * and stamps the end time once the position passes the last problem. Score, hints and elapsed
 * time, and the problem lists used to repeat a round, are all read back from the per-problem
 * states.
 */
#include "practice_round.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace kalvenor {

std::vector<sheets::SheetProblem> RoundProblems(const RoundChoice& choice) {
    sheets::SheetOptions options;
    options.kinds = choice.kinds;
    options.count = choice.count;
    options.number = choice.number;
    return sheets::MakeSheet(options).problems;
}

PracticeRound::PracticeRound(std::vector<sheets::SheetProblem> problems, Checker checker,
                             Clock clock)
    : checker_(std::move(checker)), clock_(std::move(clock)) {
    // An empty round would leave current() with nothing to return at position 0, so it is refused
    // before any state is built.
    if (problems.empty()) {
        throw std::invalid_argument("a round needs at least one problem");
    }
    for (sheets::SheetProblem& problem : problems) {
        ProblemState state;
        state.problem = std::move(problem);
        problems_.push_back(std::move(state));
    }
    // Taken once every problem is in place; elapsedMilliseconds subtracts it from the end stamp or
    // from the clock's current reading.
    started_ = clock_();
}

const CheckResult& PracticeRound::check(const QString& typed) {
    ProblemState& problem = state();
    // An answer that does not stand yet is overwritten by each new check, so only the last typed
    // text and its verdict are kept.
    if (!problem.stands()) {
        problem.answer = typed;
        problem.result = checker_(typed, problem.problem);
    }
    return problem.result;
}

// The last worked line is the answer itself: a hint leads up to it and never gives it away.
bool PracticeRound::showHint() {
    ProblemState& problem = state();
    // With 4 steps, lines is 3, so hints stop at 3 and show steps 0 to 2, never the last one. With
    // 1 step no hint is given, and with none lines is −1.
    const int lines = int(problem.problem.steps.size()) - 1;
    if (problem.stands() || problem.hints >= lines) {
        return false;
    }
    ++problem.hints;
    return true;
}

void PracticeRound::showSolution() {
    ProblemState& problem = state();
    problem.solutionShown = true;
    // An answer that already stands, such as 正解, keeps its verdict; solutionShown still makes
    // shownSteps give every line.
    if (!problem.stands()) {
        problem.result = {
            kWrong, QStringLiteral("解き方を見たので、この問題はまちがいとして数えます。"), true};
    }
}

void PracticeRound::next() {
    if (finished()) {
        return;
    }
    ++position_;
    // ended_ is stamped only on the call that passes the last problem; later calls return above
    // and leave it as it was.
    if (finished()) {
        ended_ = clock_();
    }
}

std::vector<sheets::MathLine> PracticeRound::shownSteps() const {
    const ProblemState& problem = current();
    const auto& steps = problem.problem.steps;
    // For example, 2 hints out of 5 steps shows steps 0 and 1; the count is clamped to the number
    // of steps.
    const std::size_t shown = problem.solutionShown ? steps.size() : std::size_t(problem.hints);
    return {steps.begin(), steps.begin() + std::ptrdiff_t(std::min(shown, steps.size()))};
}

int PracticeRound::score() const {
    return int(std::ranges::count_if(problems_, &ProblemState::correct));
}

int PracticeRound::hintsUsed() const {
    return std::accumulate(
        problems_.begin(), problems_.end(), 0,
        [](int sum, const ProblemState& problem) { return sum + problem.hints; });
}

std::int64_t PracticeRound::elapsedMilliseconds() const {
    return (finished() ? ended_ : clock_()) - started_;
}

std::vector<sheets::SheetProblem> PracticeRound::allProblems() const {
    std::vector<sheets::SheetProblem> all;
    for (const ProblemState& problem : problems_) {
        all.push_back(problem.problem);
    }
    return all;
}

std::vector<sheets::SheetProblem> PracticeRound::missedProblems() const {
    std::vector<sheets::SheetProblem> missed;
    for (const ProblemState& problem : problems_) {
        if (!problem.correct()) {
            missed.push_back(problem.problem);
        }
    }
    return missed;
}

QString DurationText(std::int64_t milliseconds) {
    // Negative times count as zero, and the seconds are truncated: 192500 gives 192 seconds, which
    // is "3分12秒", and 45999 gives "45秒".
    const std::int64_t seconds = std::max<std::int64_t>(0, milliseconds) / 1000;
    if (seconds < 60) {
        return QStringLiteral("%1秒").arg(seconds);
    }
    return QStringLiteral("%1分%2秒").arg(seconds / 60).arg(seconds % 60);
}

}  // namespace kalvenor
