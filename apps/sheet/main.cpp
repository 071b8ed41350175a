#include <QApplication>
#include <QGuiApplication>
#include <QSettings>
#include <cstdio>

#include "japanese_faces.h"
#include "kinds.h"
#include "program_start.h"
#include "qt_texts.h"
#include "random_source.h"
#include "sheet_output.h"
#include "sheet_request.h"
#include "sheet_window.h"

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

// Started from the desktop's menu, with no arguments: the worksheet window.
int RunWindow(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kalvenor::NameProgram(QStringLiteral("kalvenor-sheet"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KALVENOR_SHEET_APP_ID));
    kalvenor::UseJapaneseQtTexts();
    kalvenor::UseJapaneseFaces();

    auto numbers = kalvenor::RandomSource::SeededFromClock();
    QSettings settings;
    kalvenor::SheetWindow window(numbers, settings, [](const auto& sheet, const QString& path) {
        return kalvenor::WriteSheet(sheet, kalvenor::SheetFormat::Pdf, path);
    });
    window.show();
    return QApplication::exec();
}

// With arguments, a command that writes one sheet and never opens a window, so that a script or
// an ssh session that forgets -o gets a complaint instead of waiting on a screen it cannot see.
int RunCommand(int argc, char* argv[]) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Writing a sheet needs fonts but no screen: the offscreen platform works over ssh and in
    // scripts, with no X or Wayland server. Windows and macOS need no server for their own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    qtMessageHandler = qInstallMessageHandler(QuietRuntimeFolderWarning);
    QGuiApplication app(argc, argv);
    kalvenor::NameProgram(QStringLiteral("kalvenor-sheet"));

    const kalvenor::ParsedArguments parsed =
        kalvenor::ParseSheetArguments(QGuiApplication::arguments());
    if (!parsed.request) {
        kalvenor::Print(parsed.exit.status == 0 ? stdout : stderr, parsed.exit.text);
        return parsed.exit.status;
    }

    kalvenor::SheetRequest request = *parsed.request;
    if (!request.numberGiven) {
        auto numbers = kalvenor::RandomSource::SeededFromClock();
        request.options.number = kalvenor::sheets::DrawSheetNumber(numbers);
        kalvenor::Print(stderr, QStringLiteral("%1: %2\n")
                                    .arg(QGuiApplication::applicationName(),
                                         QString::fromStdString(kalvenor::sheets::SheetNumberText(
                                             request.options.number))));
    }
    const kalvenor::sheets::Sheet sheet = kalvenor::sheets::MakeSheet(request.options);
    if (const auto error = kalvenor::WriteSheet(sheet, request.format, request.output)) {
        kalvenor::Print(stderr,
                        QStringLiteral("%1: cannot write '%2': %3\n")
                            .arg(QGuiApplication::applicationName(), request.output, *error));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    return argc <= 1 && kalvenor::HasScreen() ? RunWindow(argc, argv) : RunCommand(argc, argv);
}
