// The worksheet window started as kalvenor-sheet starts it, ending once the preview has painted
// its first page. hyperfine times this beside drill_window_start.

#include <QApplication>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>

#include <optional>

#include "first_paint.h"
#include "japanese_faces.h"
#include "qt_texts.h"
#include "random_source.h"
#include "sheet_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kalvenor::UseJapaneseQtTexts();
    kalvenor::UseJapaneseFaces();
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("sheet.conf")), QSettings::IniFormat);
    auto numbers = kalvenor::RandomSource::SeededFromClock();
    kalvenor::SheetWindow window(
        numbers, settings, [](const auto&, const QString&) { return std::optional<QString>(); });
    // The pages are painted on the widget the preview scrolls.
    auto* preview = window.findChild<QScrollArea*>(QStringLiteral("preview"));
    new kalvenor::bench::QuitAfterFirstPaint(preview->widget());
    window.show();
    return QApplication::exec();
}
