#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

#include "practice_round.h"
#include "text_writer.h"

namespace kalvenor::test_support {

// A checker that gives a scripted verdict for each typed text and counts its calls; what it was
// not told is ちがいます. The textbook answer as the sheet writes it is always 正解, so a round can
// be played without knowing its problems.
struct ScriptedChecker {
    std::map<QString, CheckResult> verdicts;
    int calls = 0;

    CheckResult operator()(const QString& typed, const sheets::SheetProblem& problem) {
        ++calls;
        if (const auto found = verdicts.find(typed); found != verdicts.end()) {
            return found->second;
        }
        if (typed == QString::fromStdString(sheets::MathLineText(problem.answer))) {
            return {kCorrect, QStringLiteral("正しく答えられています。"), true};
        }
        return {kWrong, QStringLiteral("解が合っていません。"), true};
    }
};

// A clock the test moves by hand.
struct HandClock {
    std::int64_t now = 1'000;
    std::int64_t operator()() const { return now; }
};

inline QString TextbookAnswer(const sheets::SheetProblem& problem) {
    return QString::fromStdString(sheets::MathLineText(problem.answer));
}

inline QString QuestionText(const sheets::SheetProblem& problem) {
    return QString::fromStdString(sheets::MathLineText(problem.question));
}

inline const CheckResult kUnfinishedRoot{kUnfinished,
                                         QStringLiteral("ルートの中を簡単にできます。"), false};
inline const CheckResult kUnreadableBracket{
    kUnreadable, QStringLiteral("2文字目のかっこが閉じていません。"), false};

}  // namespace kalvenor::test_support
