// How long the worksheet window takes from a changed choice to a redrawn preview, for a sheet of
// 20 problems with its answer page: the sheet made again, laid out, painted into the preview's
// pages and what changed in the window repainted. Each change steps the sheet number, so every
// change is a new sheet. Run with -median N for the time of one change, or with -callgrind for a
// count of instructions that does not depend on the machine's load; the script sets both against
// one frame at 60 Hz.

#include <QCheckBox>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include "paint_counter.h"
#include "random_source.h"
#include "sheet_window.h"

namespace kalvenor {

class PreviewRedrawBench : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void changeAndRedraw();

  private:
    template <typename Widget>
    Widget* Find(const char* name) {
        return window_->findChild<Widget*>(QLatin1String(name));
    }

    QTemporaryDir folder_;
    QSettings settings_{folder_.filePath(QStringLiteral("sheet.conf")), QSettings::IniFormat};
    RandomSource numbers_{2026};
    std::optional<SheetWindow> window_;
    QSpinBox* number_ = nullptr;
    bench::PaintCounter pagePaints_;
};

void PreviewRedrawBench::initTestCase() {
    window_.emplace(numbers_, settings_,
                    [](const auto&, const QString&) { return std::optional<QString>(); });
    // An everyday sheet, whatever the window would start with: the figure is for this one.
    auto* count = Find<QSpinBox>("count");
    auto* answers = Find<QCheckBox>("answers");
    auto* steps = Find<QCheckBox>("steps");
    number_ = Find<QSpinBox>("number");
    QVERIFY(count && answers && steps && number_);
    count->setValue(20);
    answers->setChecked(true);
    steps->setChecked(false);
    number_->setValue(1000);
    const auto& options = window_->sheet().options;
    QCOMPARE(options.count, 20);
    QVERIFY(options.answers && !options.steps);

    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*window_));
    // The pages are painted on the widget the preview scrolls.
    auto* preview = Find<QScrollArea>("preview");
    QVERIFY(preview != nullptr);
    preview->widget()->installEventFilter(&pagePaints_);
    QApplication::processEvents();
}

void PreviewRedrawBench::changeAndRedraw() {
    int changes = 0;
    const int paintsBefore = pagePaints_.paints;
    QBENCHMARK {
        number_->setValue(number_->value() + 1);
        // The preview and the number box asked to be repainted; the window paints them and hands
        // the pixels to the display here, as it would when the teacher's click returns.
        QApplication::processEvents();
        ++changes;
    }
    QVERIFY2(pagePaints_.paints - paintsBefore >= changes,
             "the changes did not repaint the preview's page");
}

}  // namespace kalvenor

QTEST_MAIN(kalvenor::PreviewRedrawBench)
#include "preview_redraw_bench.moc"
