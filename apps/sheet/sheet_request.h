#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "sheet.h"

namespace kalvenor {

enum class SheetFormat { Pdf, Tex, Txt };

// What the command line asks for: the sheet, and where and how to write it.
struct SheetRequest {
    sheets::SheetOptions options;
    bool numberGiven = false;
    SheetFormat format = SheetFormat::Pdf;
    QString output;  // a file, or "-" for standard output
};

// How the command line ends when it asks for no sheet: help, version, usage or a mistake. The
// text goes to standard output when the status is 0, otherwise to standard error.
struct SheetExit {
    int status = 0;
    QString text;
};

struct ParsedArguments {
    std::optional<SheetRequest> request;
    SheetExit exit;
};

// Reads the program's arguments (the program's name first). Needs a QCoreApplication for the
// help text's program name.
ParsedArguments ParseSheetArguments(const QStringList& arguments);

}  // namespace kalvenor
