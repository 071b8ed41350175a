#include "practice_check.h"

#include "text_writer.h"

namespace kalvenor {
namespace {

// Until the exact checker is wired in, the typed text is compared with the textbook answer's:
// widths, minus signs, spaces and a leading "x =" are evened out first.
QString Plain(const QString& text) {
    QString plain = text.normalized(QString::NormalizationForm_KC);
    plain.replace(QChar(0x2212), QLatin1Char('-')).replace(QChar(0x30FC), QLatin1Char('-'));
    plain.replace(QStringLiteral("、"), QStringLiteral(","));
    plain.remove(QLatin1Char(' '));
    plain = plain.toLower();
    if (plain.startsWith(QLatin1String("x="))) {
        plain.remove(0, 2);
    }
    return plain;
}

}  // namespace

CheckResult checkAnswer(const QString& typed, const sheets::SheetProblem& problem) {
    if (typed.trimmed().isEmpty()) {
        return {kUnreadable, QStringLiteral("答えが入力されていません。"), false};
    }
    if (Plain(typed) == Plain(QString::fromStdString(sheets::MathLineText(problem.answer)))) {
        return {kCorrect, QStringLiteral("正しく答えられています。"), true};
    }
    return {kWrong, QStringLiteral("解が合っていません。"), true};
}

}  // namespace kalvenor
