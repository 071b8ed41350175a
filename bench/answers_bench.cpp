/*
 * Measures how fast Judge gives its verdict on the sheet's own answer text for every equation of
 * eight kinds. TextbookAnswers builds the whole list once, outside any timing: nested loops over
 * roots and coefficients for kinds 1 to 4, and AddEveryAccepted's recursive walk over every
 * combination of draws for kinds 5 to 8. JudgeTextbookAnswers then cycles through the list in the
 * timed loop, and afterwards times each answer on its own to report a median per answer.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "answer_check.h"
#include "chapter_kinds.h"
#include "factor_drill.h"
#include "sheet_problem.h"
#include "surd_drill.h"
#include "text_writer.h"

namespace kalvenor::answers {
namespace {

// An answer's printed text paired with the roots Judge is asked to check it against.
struct Answer {
    std::string text;
    std::vector<ExactRoot> roots;
};

// Every combination of draws within the spans, each accepted one's problem added to `answers`.
template <std::size_t N, class Attempt, class Make>
void AddEveryAccepted(const Draws<N>& spans, Attempt attempt, Make make,
                      std::vector<Answer>& answers, Draws<N> draws = {}, std::size_t next = 0) {
    // Each level of the recursion fixes one draw; draws is passed by value, so each level works on
    // its own copy. Spans {2, 3} give six attempts, from (0, 0), (0, 1), (0, 2) through (1, 2).
    if (next == N) {
        if (const auto equation = attempt(draws)) {
            const sheets::SheetProblem problem = make(*equation);
            answers.push_back({sheets::MathLineText(problem.answer), problem.roots});
        }
        return;
    }
    for (draws[next] = 0; draws[next] < spans[next]; ++draws[next]) {
        AddEveryAccepted(spans, attempt, make, answers, draws, next + 1);
    }
}

// The sheet's answer to every equation of the eight kinds, with its roots.
std::vector<Answer> TextbookAnswers() {
    std::vector<Answer> answers;
    // Eighteen multipliers: every integer from -10 to 9 except 0 and 1.
    const int multipliers[] = {-10, -9, -8, -7, -6, -5, -4, -3, -2, -1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int r1 = -19; r1 <= 20; ++r1) {
        // r2 starts at r1, so each unordered pair of roots is visited once; equal roots give a
        // single root.
        for (int r2 = r1; r2 <= 20; ++r2) {
            std::vector<ExactRoot> roots = {{r1}};
            if (r2 != r1) {
                roots.push_back({r2});
            }
            if (IsFactorAccepted(r1, r2)) {
                answers.push_back(
                    {sheets::MathLineText(sheets::FactorProblem(1, {r1, r2, 1}).answer), roots});
            }
            for (int m : multipliers) {
                if (IsScaledFactorAccepted(r1, r2, m)) {
                    answers.push_back(
                        {sheets::MathLineText(sheets::FactorProblem(3, {r1, r2, m}).answer),
                         roots});
                }
            }
        }
    }
    for (int b = -15; b <= 14; ++b) {
        for (int c = -15; c <= 14; ++c) {
            const auto equation = SurdAttempt(b, c);
            if (!equation || (c == 0 && SurdAttempt(b, 1))) {
                continue;  // a drawn 0 is the 1 already listed
            }
            // The two roots differ only in the sign of the second field.
            const std::vector<ExactRoot> roots = {{equation->p, equation->q, equation->s, 1},
                                                  {equation->p, -equation->q, equation->s, 1}};
            const std::string text =
                sheets::MathLineText(sheets::SurdProblem(2, *equation, 1).answer);
            answers.push_back({text, roots});
            // Unlike kind 3, kind 4 adds every multiplier without an acceptance check.
            for (int m : multipliers) {
                answers.push_back(
                    {sheets::MathLineText(sheets::SurdProblem(4, *equation, m).answer), roots});
            }
        }
    }
    AddEveryAccepted(
        kSquareRootSpans, SquareRootAttempt,
        [](const SquareRootEquation& e) { return sheets::SquareRootProblem(5, e); }, answers);
    AddEveryAccepted(
        kFormulaSpans, FormulaAttempt,
        [](const GeneralEquation& e) { return sheets::FormulaProblem(6, e); }, answers);
    AddEveryAccepted(
        kFractionRootSpans, FractionRootAttempt,
        [](const GeneralEquation& e) { return sheets::FormulaProblem(7, e); }, answers);
    AddEveryAccepted(
        kArrangedSpans, ArrangedAttempt,
        [](const ArrangedEquation& e) { return sheets::ArrangedProblem(8, e); }, answers);
    return answers;
}

// Verdicts per second over every textbook answer in turn; the counter is the median time of one
// verdict over the answers, each timed on its own.
void JudgeTextbookAnswers(benchmark::State& state) {
    const std::vector<Answer> answers = TextbookAnswers();
    std::size_t next = 0;
    for (auto _ : state) {
        const Answer& answer = answers[next];
        benchmark::DoNotOptimize(Judge(answer.text, answer.roots));
        // Wraps to the first answer after the last, so the timed loop visits all answers in turn;
        // the list must not be empty.
        next = next + 1 == answers.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());

    // Each answer is timed over twenty calls and averaged, giving a time per verdict for every
    // answer separately.
    constexpr int kRepeats = 20;
    std::vector<double> times;
    for (const Answer& answer : answers) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRepeats; ++i) {
            benchmark::DoNotOptimize(Judge(answer.text, answer.roots));
        }
        const std::chrono::duration<double, std::micro> spent =
            std::chrono::steady_clock::now() - start;
        times.push_back(spent.count() / kRepeats);
    }
    // A partial sort puts the middle element in place; with an even count it takes the upper of
    // the two middle times, so four times give the third smallest.
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["answers"] = static_cast<double>(answers.size());
}

// Results are reported in microseconds, matching the median_us counter.
BENCHMARK(JudgeTextbookAnswers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kalvenor::answers
