/*
 * Reads command-line arguments against the kinds table and writes help and error text from the
 * same table, so every program names kinds and ranges the same way. Each rejected argument becomes
 * one line prefixed with the application's name.
 */
#include "choice_reading.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace kalvenor {

QString MistakeLine(const QString& option, const QString& problem) {
    return QStringLiteral("%1: %2: %3\n").arg(QCoreApplication::applicationName(), option, problem);
}

// The parser's own messages are English sentences of its own; the option is named here instead.
QString ParserMistakeLine(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        // Qt reports unknown option names without their dashes, so a one-letter name is shown with
        // one dash and a longer name with two.
        const QString dashes =
            unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        return MistakeLine(dashes + unknown.first(), QStringLiteral("unknown option; see --help"));
    }
    // Other parser failures, such as a missing value, keep the parser's own text under the name
    // "arguments".
    return MistakeLine(QStringLiteral("arguments"), parser.errorText());
}

QString RangeText(sheets::Limits limits) {
    return QStringLiteral("%1 to %2").arg(limits.low).arg(limits.high);
}

QString KindRange() {
    // The range is taken from the numbers of the first and last entries of Kinds().
    return QStringLiteral("%1 to %2")
        .arg(sheets::Kinds().front().number)
        .arg(sheets::Kinds().back().number);
}

QString KindList() {
    QStringList lines;
    for (const sheets::Kind& kind : sheets::Kinds()) {
        lines << QStringLiteral("%1  %2").arg(kind.number).arg(QString::fromUtf8(kind.caption));
    }
    return lines.join(QLatin1Char('\n'));
}

std::optional<int> WholeNumber(const QString& text, sheets::Limits limits) {
    bool ok = false;
    // toInt fails on empty text, non-digits and values beyond int; in-range text is still rejected
    // if outside limits, e.g. "0" with 1 to 100.
    const int value = text.toInt(&ok);
    if (!ok || !limits.Holds(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::vector<int>> ReadKinds(const QString& text) {
    std::vector<int> kinds;
    // Empty parts are kept by split, so "1,,2" or a trailing comma fails at toInt, and "2,2" gives
    // nothing rather than dropping the duplicate.
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int kind = part.toInt(&ok);
        if (!ok || !sheets::FindKind(kind) || std::ranges::find(kinds, kind) != kinds.end()) {
            return std::nullopt;
        }
        kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace kalvenor
