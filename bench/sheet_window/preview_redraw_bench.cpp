// How long the worksheet window takes from a changed choice to a redrawn preview, for a sheet
// of 20 problems with its answer page: the sheet made again, laid out, painted into the
// preview's pages and what changed in the window repainted. Each of the 100 changes draws a new
// sheet number, so every change is a new sheet. Prints the median and the worst against one frame
// at 60 Hz.
//
// Usage: sheet-preview-redraw-bench [CHANGES]

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

#include "random_source.h"
#include "sheet_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int changes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("sheet.conf")), QSettings::IniFormat);
    kalvenor::RandomSource numbers(2026);
    kalvenor::SheetWindow window(
        numbers, settings, [](const auto&, const QString&) { return std::optional<QString>(); });
    window.show();
    QApplication::processEvents();
    const auto& options = window.sheet().options;
    if (options.count != 20 || !options.answers || options.steps) {
        std::fprintf(stderr, "expected a fresh sheet of 20 problems with answers\n");
        return 1;
    }

    auto* number = window.findChild<QSpinBox*>(QStringLiteral("number"));
    std::vector<double> milliseconds;
    std::vector<double> cpuMilliseconds;
    for (int change = 0; change < changes; ++change) {
        QElapsedTimer timer;
        const std::clock_t cpuStart = std::clock();
        timer.start();
        number->setValue(number->value() % 999999 + 1);
        // The preview and the number box asked to be repainted; the window paints them and
        // hands the pixels to the display here, as it would when the teacher's click returns.
        QApplication::processEvents();
        milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
        cpuMilliseconds.push_back(double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC);
    }
    const double frame = 1000.0 / 60.0;
    std::printf(
        "preview redraw, %d changes of a 20-problem sheet with answers (%s); one frame "
        "at 60 Hz is %.2f ms:\n",
        changes, qPrintable(QGuiApplication::platformName()), frame);
    // Wall time is what the teacher waits; the program's CPU time shows how much of it was the
    // program's own work on a machine busy with other things.
    for (auto [name, times] : {std::pair{"wall", &milliseconds}, {"CPU", &cpuMilliseconds}}) {
        std::sort(times->begin(), times->end());
        const double median = (*times)[times->size() / 2];
        const double worst = times->back();
        std::printf("  %-4s median %.2f ms, worst %.2f ms: %s\n", name, median, worst,
                    worst < frame    ? "met"
                    : median < frame ? "median met, worst missed"
                                     : "missed");
    }
    return 0;
}
