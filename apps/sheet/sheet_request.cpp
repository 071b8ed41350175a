/*
 * Turns the sheet program's argument list into a SheetRequest or an exit with status and text.
 * ParseSheetArguments settles parse failure, help, version, stray arguments, an empty argument
 * list and a missing -o in that order; ReadRequest then reads the values in a fixed order,
 * stopping at the first bad one. Kinds, count and paper carry default values in Options, so
 * ReadRequest reads them whether given or not; number, title and format have none. The format
 * comes from --format or from the output's extension, and "-" needs an explicit text or LaTeX
 * format.
 */
#include "sheet_request.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include "choice_reading.h"
#include "kinds.h"

namespace kalvenor {
namespace {

// Every rejected argument ends here: one line naming the option and what it allows.
ParsedArguments Mistake(const QString& option, const QString& problem) {
    return {std::nullopt, {kUsageStatus, MistakeLine(option, problem)}};
}

// "a4, b5, b4 or a3": the papers as the command line names them.
QString PaperNames(const char* lastSeparator) {
    QStringList names;
    for (const sheets::PaperInfo& info : sheets::kPapers) {
        names << QLatin1String(info.name);
    }
    // The last name is split off so that it can take its own separator; kPapers must hold at least
    // one paper for takeLast.
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QLatin1String(lastSeparator) + last;
}

// The match is exact and case-sensitive: "a4" is found, "A4" is refused.
std::optional<sheets::Paper> PaperNamed(const QString& name) {
    for (const sheets::PaperInfo& info : sheets::kPapers) {
        if (name == QLatin1String(info.name)) {
            return info.paper;
        }
    }
    return std::nullopt;
}

// The fourth constructor argument is a default value: parser.value returns it when the option is
// absent while isSet stays false, so ReadRequest checks defaults with the same code as given
// values.
struct Options {
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("Write the sheet to FILE; - writes text or LaTeX to "
                                             "standard output."),
                              QStringLiteral("FILE")};
    QCommandLineOption format{QStringLiteral("format"),
                              QStringLiteral("pdf, tex or txt; by default from FILE's extension."),
                              QStringLiteral("FORMAT")};
    QCommandLineOption kinds{QStringLiteral("modes"),
                             QStringLiteral("The kinds of problem, %1, in the order their blocks "
                                            "appear (default 1):\n%2")
                                 .arg(KindRange(), KindList()),
                             QStringLiteral("K,K,..."), QStringLiteral("1")};
    QCommandLineOption count{
        QStringLiteral("count"),
        QStringLiteral("How many problems, %1 (default 20).").arg(RangeText(sheets::kCountLimits)),
        QStringLiteral("N"), QStringLiteral("20")};
    QCommandLineOption number{
        QStringLiteral("number"),
        QStringLiteral("The sheet number, %1; the same number and options make the same sheet "
                       "again. Without it one is drawn and printed on standard error.")
            .arg(RangeText(sheets::kNumberLimits)),
        QStringLiteral("N")};
    QCommandLineOption title{
        QStringLiteral("title"),
        QStringLiteral("The sheet's title instead of the usual one, on one line; a "
                       "long one is set smaller to fit the paper."),
        QStringLiteral("TEXT")};
    QCommandLineOption paper{
        QStringLiteral("paper"),
        QStringLiteral("%1 (B5 and B4 are the JIS sizes) (default a4).").arg(PaperNames(" or ")),
        QStringLiteral("PAPER"), QStringLiteral("a4")};
    QCommandLineOption noAnswers{QStringLiteral("no-answers"),
                                 QStringLiteral("Leave out the answer page.")};
    QCommandLineOption steps{QStringLiteral("steps"),
                             QStringLiteral("Show worked solutions on the answer page.")};
};

// Only lowercase names match. The extension is lowercased before it gets here but a --format value
// is not, so "-o out.PDF" gives Pdf while "--format PDF" is refused.
std::optional<SheetFormat> FormatNamed(const QString& name) {
    if (name == QLatin1String("pdf")) {
        return SheetFormat::Pdf;
    }
    if (name == QLatin1String("tex")) {
        return SheetFormat::Tex;
    }
    if (name == QLatin1String("txt")) {
        return SheetFormat::Txt;
    }
    return std::nullopt;
}

// Qt's usage line names the program by the path it was started with.
QString HelpText(const QCommandLineParser& parser) {
    QStringList lines = parser.helpText().split(QLatin1Char('\n'));
    lines.first() =
        QStringLiteral("Usage: %1 [options] -o FILE").arg(QCoreApplication::applicationName());
    return lines.join(QLatin1Char('\n'));
}

// For failures QCommandLineParser reports itself, such as an unknown option or one missing its
// value.
ParsedArguments ParserMistake(const QCommandLineParser& parser) {
    return {std::nullopt, {kUsageStatus, ParserMistakeLine(parser)}};
}

// Fills the request from options already known to be present and well formed in syntax.
ParsedArguments ReadRequest(const QCommandLineParser& parser, const Options& options) {
    SheetRequest request;
    sheets::SheetOptions& sheet = request.options;

    // Without --modes this reads the default "1".
    const auto kinds = ReadKinds(parser.value(options.kinds));
    if (!kinds) {
        return Mistake(QStringLiteral("--modes"),
                       QStringLiteral("'%1' is not allowed; give kinds %2, each at most once, "
                                      "separated by commas (e.g. 1,2)")
                           .arg(parser.value(options.kinds), KindRange()));
    }
    sheet.kinds = *kinds;

    // Without --count this reads the default "20", which must lie within sheets::kCountLimits.
    const auto count = WholeNumber(parser.value(options.count), sheets::kCountLimits);
    if (!count) {
        return Mistake(QStringLiteral("--count"),
                       QStringLiteral("'%1' is not allowed; give a whole number from %2")
                           .arg(parser.value(options.count), RangeText(sheets::kCountLimits)));
    }
    sheet.count = *count;

    if (parser.isSet(options.number)) {
        const auto number = WholeNumber(parser.value(options.number), sheets::kNumberLimits);
        if (!number) {
            return Mistake(
                QStringLiteral("--number"),
                QStringLiteral("'%1' is not allowed; give a whole number from %2")
                    .arg(parser.value(options.number), RangeText(sheets::kNumberLimits)));
        }
        sheet.number = static_cast<std::uint32_t>(*number);
        request.numberGiven = true;
    }

    const auto paper = PaperNamed(parser.value(options.paper));
    if (!paper) {
        return Mistake(QStringLiteral("--paper"),
                       QStringLiteral("'%1' is not allowed; give %2")
                           .arg(parser.value(options.paper), PaperNames(" or ")));
    }
    sheet.paper = *paper;
    // The title is converted before the check, so IsOneLineTitle sees the same string the sheet
    // will hold.
    sheet.title = parser.value(options.title).toStdString();
    if (!sheets::IsOneLineTitle(sheet.title)) {
        return Mistake(QStringLiteral("--title"),
                       QStringLiteral("a line break or control character is not allowed; give "
                                      "the title on one line"));
    }
    // The two switches are read independently of each other.
    sheet.answers = !parser.isSet(options.noAnswers);
    sheet.steps = parser.isSet(options.steps);

    request.output = parser.value(options.output);
    // An explicit --format wins; otherwise the output's extension decides, so "-o Sheet.PDF" gives
    // "pdf" and a name with no known extension gives no format.
    const QString formatName = parser.isSet(options.format)
                                   ? parser.value(options.format)
                                   : QFileInfo(request.output).suffix().toLower();
    const auto format = FormatNamed(formatName);
    // Checked before the format's outcome: "-" has no extension, so without this "-o -" would get
    // the vaguer "cannot tell the format" message.
    if (!parser.isSet(options.format) && request.output == QLatin1String("-")) {
        return Mistake(QStringLiteral("-o"),
                       QStringLiteral("- writes to standard output; give --format tex or txt "
                                      "with it"));
    }
    // A wrong --format is named as such before the extension's message is considered.
    if (!format && parser.isSet(options.format)) {
        return Mistake(QStringLiteral("--format"),
                       QStringLiteral("'%1' is not allowed; give pdf, tex or txt").arg(formatName));
    }
    if (!format) {
        return Mistake(QStringLiteral("-o"),
                       QStringLiteral("cannot tell the format of '%1'; name a file ending in .pdf, "
                                      ".tex or .txt, or give --format pdf, tex or txt")
                           .arg(request.output));
    }
    request.format = *format;
    // WriteSheet sends "-" through TextOf, which has no PDF form, so this pairing is refused here
    // rather than at writing.
    if (request.output == QLatin1String("-") && request.format == SheetFormat::Pdf) {
        return Mistake(QStringLiteral("-o"),
                       QStringLiteral("a PDF cannot go to standard output; give a file name, or "
                                      "--format tex or txt"));
    }
    return {request, {}};
}

}  // namespace

// Returns either a request or an exit, never both; a request always has an output and a format.
ParsedArguments ParseSheetArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes a worksheet of quadratic equations with its answer key, in Japanese, "
                       "as PDF, LaTeX or plain text."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const Options options;
    parser.addOptions({options.output, options.format, options.kinds, options.count, options.number,
                       options.title, options.paper, options.noAnswers, options.steps});

    if (!parser.parse(arguments)) {
        return ParserMistake(parser);
    }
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
                       QStringLiteral("unexpected argument; the file to write follows -o"));
    }
    // Only the program's name: the help text, but with the usage status, so it goes to standard
    // error.
    if (arguments.size() <= 1) {
        return {std::nullopt, {kUsageStatus, HelpText(parser)}};
    }
    // Checked before ReadRequest, which relies on output being present.
    if (!parser.isSet(options.output)) {
        return Mistake(QStringLiteral("-o"),
                       QStringLiteral("missing; give the file to write, or - for standard output"));
    }
    return ReadRequest(parser, options);
}

}  // namespace kalvenor
