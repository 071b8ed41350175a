/*
 * Parses the drill's arguments twice with the same parser. AnswerQuestions runs before the
 * application object exists, to answer --help and --version while Qt's own options are still
 * present and unknown. RejectLeftovers runs on the arguments left after Qt has removed its own,
 * and any parse error or positional argument then ends the program with status 2. NamesStyle scans
 * the raw arguments for a style option.
 */
#include "command_line.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace kalvenor {
namespace {

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    // The flush gets the text out before the caller returns its exit status from main.
    std::fflush(stream);
}

}  // namespace

CommandLine::CommandLine()
    : help_({QStringLiteral("h"), QStringLiteral("help")},
            QStringLiteral("Show this help and exit.")),
      version_(QStringLiteral("version"), QStringLiteral("Show the version and exit.")) {
    parser_.setApplicationDescription(
        QStringLiteral("Drills quadratic equations: each press of 出題 shows a new equation and "
                       "its roots.\nQt's own options, such as -platform and -style, are "
                       "accepted too."));
    // Qt's own options are words after one dash (-platform, -stylesheet), never bundled letters.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption(help_);
    parser_.addOption(version_);
}

std::optional<int> CommandLine::AnswerQuestions(const QStringList& arguments) {
    // Qt's options are unknown here; they are judged once Qt has taken them out.
    parser_.parse(arguments);
    if (parser_.isSet(help_)) {
        // Without an application object Qt cannot name the program in the usage line.
        QStringList help = parser_.helpText().split(u'\n');
        // The parser's first line is replaced with a usage line built from the application name
        // that main sets beforehand.
        help.first() =
            QStringLiteral("Usage: %1 [options]").arg(QCoreApplication::applicationName());
        Print(stdout, help.join(u'\n'));
        return 0;
    }
    if (parser_.isSet(version_)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> CommandLine::RejectLeftovers(const QStringList& arguments) {
    QString error;
    if (!parser_.parse(arguments)) {
        error = parser_.errorText();
    } else if (!parser_.positionalArguments().isEmpty()) {
        error =
            QStringLiteral("unexpected argument '%1'").arg(parser_.positionalArguments().first());
    } else {
        return std::nullopt;
    }
    // The trailing full stop is dropped so the message fits the pattern, e.g. "Unknown option
    // 'x'." becomes "kalvenor-drill: Unknown option 'x'; try --help".
    if (error.endsWith(u'.')) {
        error.chop(1);
    }
    Print(stderr, QStringLiteral("%1: %2; try --help\n")
                      .arg(QCoreApplication::applicationName(), error.simplified()));
    return 2;
}

bool NamesStyle(const QStringList& arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [](QString argument) {
        // Removing one dash from "--style" and "--style=NAME" lets a single comparison match both
        // the one-dash and the two-dash forms.
        if (argument.startsWith(QLatin1String("--"))) {
            argument.remove(0, 1);
        }
        return argument == QLatin1String("-style") || argument.startsWith(QLatin1String("-style="));
    });
}

}  // namespace kalvenor
