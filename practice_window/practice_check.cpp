#include "practice_check.h"

#include <string>

#include "answer_check.h"

namespace kalvenor {

CheckResult checkAnswer(const QString& typed, const sheets::SheetProblem& problem) {
    const std::string text = typed.toStdString();
    const answers::Verdict verdict = answers::Judge(text, problem.roots);
    const QString word = QString::fromUtf8(answers::VerdictWord(verdict.kind));
    const QString reason = QString::fromStdString(verdict.reason);
    // An unfinished or unreadable answer may be mended; a right or wrong one stands.
    const bool stands = verdict.kind == answers::Verdict::Kind::Correct ||
                        verdict.kind == answers::Verdict::Kind::Wrong;
    return {word, reason, stands};
}

}  // namespace kalvenor
