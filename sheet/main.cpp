#include <QGuiApplication>
#include <cstdio>

#include "sheet_output.h"
#include "sheet_request.h"
#include "sheet_source.h"

namespace {

// Over ssh, in cron or in a container there is no session's runtime folder; Qt falls back to one
// of its own, which is all a sheet needs, but says so on standard error, where a script expects
// nothing but this program's own line.
QtMessageHandler qtMessageHandler = nullptr;

void QuietRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
        return;
    }
    qtMessageHandler(type, context, message);
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

int main(int argc, char* argv[]) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Writing a sheet needs fonts but no screen: the offscreen platform works over ssh and in
    // scripts, with no X or Wayland server. Windows and macOS need no server for their own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    qtMessageHandler = qInstallMessageHandler(QuietRuntimeFolderWarning);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("kalvenor-sheet"));
    QGuiApplication::setApplicationVersion(QStringLiteral(KALVENOR_VERSION));

    const kalvenor::ParsedArguments parsed =
        kalvenor::ParseSheetArguments(QGuiApplication::arguments());
    if (!parsed.request) {
        Print(parsed.exit.status == 0 ? stdout : stderr, parsed.exit.text);
        return parsed.exit.status;
    }

    kalvenor::SheetRequest request = *parsed.request;
    if (!request.numberGiven) {
        request.options.number = kalvenor::sheets::RandomSheetNumber();
        Print(stderr, QStringLiteral("%1: %2\n")
                          .arg(QGuiApplication::applicationName(),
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
