#pragma once

// The drill takes no arguments of its own: --help and --version are answered without a display,
// and anything Qt has not taken for itself is a mistake reported in one line.

#include <QCommandLineParser>
#include <QStringList>

#include <optional>

namespace kalvenor {

class CommandLine {
  public:
    CommandLine();

    // Before the application object exists, so that --help works over ssh; returns the exit
    // status when the program has answered and should end.
    std::optional<int> AnswerQuestions(const QStringList& arguments);

    // After Qt has taken its own options (-platform, -style, ...) out of the arguments.
    std::optional<int> RejectLeftovers(const QStringList& arguments);

  private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
};

// Whether the user names a widget style on the command line (-style NAME, -style=NAME), the one
// way a style other than the window's own reaches it.
bool NamesStyle(const QStringList& arguments);

}  // namespace kalvenor
