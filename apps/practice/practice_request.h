#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "practice_round.h"

namespace kalvenor {

// What the command line asks for: the choosing screen, or a round started at once when any of
// --number, --modes or --count is given (the others then take their defaults, and a number not
// given is drawn).
struct PracticeRequest {
    std::optional<RoundChoice> round;
    bool numberGiven = false;
};

// How the command line ends without opening the window: help, version or a mistake. The text goes
// to standard output when the status is 0, otherwise to standard error.
struct PracticeExit {
    int status = 0;
    QString text;
};

struct ParsedPracticeArguments {
    std::optional<PracticeRequest> request;
    PracticeExit exit;
};

// Reads the program's arguments (the program's name first). Needs a QCoreApplication.
ParsedPracticeArguments ParsePracticeArguments(const QStringList& arguments);

}  // namespace kalvenor
