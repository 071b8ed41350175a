#pragma once

// What the programs' command lines share: the kinds and limits of sheets/kinds.h read from
// arguments and named in help and errors the same way everywhere.

#include <QString>

#include <optional>
#include <vector>

#include "kinds.h"

class QCommandLineParser;

namespace kalvenor {

// The exit status of a command line that was used wrongly.
inline constexpr int kUsageStatus = 2;

// "kalvenor-sheet: --count: '0' is not allowed; …\n": the one line every rejected argument ends
// in, naming the program, the option and what it allows.
QString MistakeLine(const QString& option, const QString& problem);
// The parser's own failure (an unknown option, a missing value) as such a line.
QString ParserMistakeLine(const QCommandLineParser& parser);

// "1 to 100"
QString RangeText(sheets::Limits limits);
// "1 to 4": the kinds' numbers.
QString KindRange();
// "1  x² + bx + c = 0 （整数解）", a line for each kind.
QString KindList();

// A whole number within `limits`, or nothing.
std::optional<int> WholeNumber(const QString& text, sheets::Limits limits);
// "1,2": kinds of kinds.h, each at most once, in the order given; nothing when any is not.
std::optional<std::vector<int>> ReadKinds(const QString& text);

}  // namespace kalvenor
