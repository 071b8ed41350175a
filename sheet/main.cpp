/*
 * Writes one worksheet from the command line. The arguments become either a request or an exit
 * text and status. A missing sheet number is drawn and reported, and the sheet is made and written
 * in the requested format, with exit status 1 when writing fails.
 */
#include <QGuiApplication>
#include <cstdio>

#include "sheet_output.h"
#include "sheet_request.h"
#include "sheet_source.h"

namespace {

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Writing a sheet needs fonts but no screen: the offscreen platform works over ssh and in
    // scripts, with no X or Wayland server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before this constructor, which picks the platform plugin.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("kalvenor-sheet"));
    QGuiApplication::setApplicationVersion(QStringLiteral(KALVENOR_VERSION));

    const kalvenor::ParsedArguments parsed =
        kalvenor::ParseSheetArguments(QGuiApplication::arguments());
    if (!parsed.request) {
        // Without a request, the parser's text goes to stdout only for status 0 and to stderr
        // otherwise, and its status becomes the exit code.
        Print(parsed.exit.status == 0 ? stdout : stderr, parsed.exit.text);
        return parsed.exit.status;
    }

    kalvenor::SheetRequest request = *parsed.request;
    if (!request.numberGiven) {
        request.options.number = kalvenor::sheets::RandomSheetNumber();
        Print(stderr, QStringLiteral("%1: %2\n").arg(
                          QGuiApplication::applicationName(),
                          QString::fromStdString(
                              kalvenor::sheets::SheetNumberText(request.options.number))));
    }
    const kalvenor::sheets::Sheet sheet = kalvenor::sheets::MakeSheet(request.options);
    if (const auto error = kalvenor::WriteSheet(sheet, request.format, request.output)) {
        Print(stderr, QStringLiteral("%1: cannot write '%2': %3\n")
                          .arg(QGuiApplication::applicationName(), request.output, *error));
        return 1;
    }
    return 0;
}
