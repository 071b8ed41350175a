/*
 * Turns the practice program's argument list into either a request for the window or an exit with
 * a status and a text. ParsePracticeArguments builds a QCommandLineParser with help, version and
 * the three round options of Options, then settles parse failure, help, version and stray
 * arguments in that order, each ending the reading at once. With none of the round options set it
 * asks for the choosing screen; otherwise ReadRound checks each given option in turn and the first
 * bad value ends in a Mistake. Options not given leave RoundChoice's own defaults in place.
 */
#include "practice_request.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "choice_reading.h"

namespace kalvenor {
namespace {

// Every rejected value ends here: no request, the usage status and one line from MistakeLine
// naming the option and what it allows.
ParsedPracticeArguments Mistake(const QString& option, const QString& problem) {
    return {std::nullopt, {kUsageStatus, MistakeLine(option, problem)}};
}

// Built once per parse; the same objects are added to the parser and then asked with isSet and
// value, so ReadRound must get this instance. None has a default value, so isSet alone tells
// whether a round field is to be changed. The descriptions take their ranges from the limits the
// checks use, so help and checks agree.
struct Options {
    QCommandLineOption kinds{QStringLiteral("modes"),
                             QStringLiteral("The kinds of problem, %1, in the order they come "
                                            "(default 1):\n%2")
                                 .arg(KindRange(), KindList()),
                             QStringLiteral("K,K,...")};
    QCommandLineOption count{QStringLiteral("count"),
                             QStringLiteral("How many problems, %1 (default %2).")
                                 .arg(RangeText(kRoundCountLimits))
                                 .arg(kDefaultRoundCount),
                             QStringLiteral("N")};
    QCommandLineOption number{
        QStringLiteral("number"),
        QStringLiteral("The practice number, %1: the same number, kinds and count give the same "
                       "problems as the worksheet with that number. Without it one is drawn.")
            .arg(RangeText(sheets::kNumberLimits)),
        QStringLiteral("N")};
};

// Qt's first help line is replaced by a usage line naming the program by its application name and
// listing the three round options.
QString HelpText(const QCommandLineParser& parser) {
    QStringList lines = parser.helpText().split(QLatin1Char('\n'));
    lines.first() = QStringLiteral("Usage: %1 [--number N] [--modes K,K,...] [--count N]")
                        .arg(QCoreApplication::applicationName());
    return lines.join(QLatin1Char('\n'));
}

// Starts from a default RoundChoice and overwrites only the fields whose option is set. For
// example, "--count 5" keeps the default kinds and number, sets count to 5 and leaves numberGiven
// false, so the caller draws a number.
ParsedPracticeArguments ReadRound(const QCommandLineParser& parser, const Options& options) {
    PracticeRequest request;
    RoundChoice round;
    if (parser.isSet(options.kinds)) {
        const auto kinds = ReadKinds(parser.value(options.kinds));
        if (!kinds) {
            return Mistake(QStringLiteral("--modes"),
                           QStringLiteral("'%1' is not allowed; give kinds %2, each at most once, "
                                          "separated by commas (e.g. 1,2)")
                               .arg(parser.value(options.kinds), KindRange()));
        }
        round.kinds = *kinds;
    }
    if (parser.isSet(options.count)) {
        const auto count = WholeNumber(parser.value(options.count), kRoundCountLimits);
        if (!count) {
            return Mistake(QStringLiteral("--count"),
                           QStringLiteral("'%1' is not allowed; give a whole number from %2")
                               .arg(parser.value(options.count), RangeText(kRoundCountLimits)));
        }
        round.count = *count;
    }
    if (parser.isSet(options.number)) {
        const auto number = WholeNumber(parser.value(options.number), sheets::kNumberLimits);
        if (!number) {
            return Mistake(
                QStringLiteral("--number"),
                QStringLiteral("'%1' is not allowed; give a whole number from %2")
                    .arg(parser.value(options.number), RangeText(sheets::kNumberLimits)));
        }
        // WholeNumber has already held the value within sheets::kNumberLimits.
        round.number = std::uint32_t(*number);
        request.numberGiven = true;
    }
    request.round = round;
    return {request, {}};
}

}  // namespace

ParsedPracticeArguments ParsePracticeArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Practice solving quadratic equations, in Japanese: each answer typed is "
                       "checked exactly, with the reason, and every round is kept in a record."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const Options options;
    parser.addOptions({options.kinds, options.count, options.number});

    // Unknown options and options missing their value fail here, before help or version is looked
    // at.
    if (!parser.parse(arguments)) {
        return {std::nullopt, {kUsageStatus, ParserMistakeLine(parser)}};
    }
    // Help is checked before version and before stray arguments, so "--help extra" still prints
    // the help with status 0.
    if (parser.isSet(help)) {
        return {std::nullopt, {0, HelpText(parser)}};
    }
    if (parser.isSet(version)) {
        return {std::nullopt,
                {0, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                  QCoreApplication::applicationVersion())}};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Mistake(parser.positionalArguments().first(),
                       QStringLiteral("unexpected argument; see --help"));
    }
    // No round option at all: a request whose round is empty, which the window takes as the
    // choosing screen.
    if (!parser.isSet(options.kinds) && !parser.isSet(options.count) &&
        !parser.isSet(options.number)) {
        return {PracticeRequest{}, {}};
    }
    return ReadRound(parser, options);
}

}  // namespace kalvenor
