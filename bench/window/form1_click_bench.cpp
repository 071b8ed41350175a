// What one press of the question button costs: a new problem, both labels set, and the window
// repainted, as the event loop would do it. Runs on whichever Qt platform the environment picks
// (offscreen, or xcb on an X server such as Xvfb).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "form1.h"

namespace {

using kalvenor::Form1;

constexpr double kLeastPaintsPerPress = 1.9;

// Counts the paint events that reach the watched widgets, to show that each press really redraws
// both labels and is not merely marking them for later.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

struct ShownDrill {
    Form1 form;
    QPushButton* questionButton = nullptr;
    PaintCounter labelPaints;
};

void ShowAndSettle(ShownDrill& drill) {
    drill.form.show();
    while (drill.form.windowHandle() == nullptr || !drill.form.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    QCoreApplication::processEvents();
    drill.questionButton = drill.form.findChild<QPushButton*>(QStringLiteral("Command2"));
    for (const char* name : {"Label2", "Label3"}) {
        drill.form.findChild<QLabel*>(QLatin1String(name))->installEventFilter(&drill.labelPaints);
    }
}

void ReportPaints(benchmark::State& state, const ShownDrill& drill, int paintsBefore) {
    const double paintsPerPress =
        double(drill.labelPaints.paints - paintsBefore) / double(state.iterations());
    state.counters["label paints per press"] = paintsPerPress;
    // Now and then a question comes again and its unchanged label is rightly left alone.
    if (paintsPerPress < kLeastPaintsPerPress) {
        state.SkipWithError("a press did not repaint both labels");
    }
}

// The press as a user makes it: the button's click, then the repaint that the event loop sends
// for the widgets the new texts have marked dirty.
void PressAndRepaintDirty(benchmark::State& state, ShownDrill* drill) {
    const int paintsBefore = drill->labelPaints.paints;
    for (auto _ : state) {
        drill->questionButton->click();
        QCoreApplication::sendPostedEvents();
    }
    ReportPaints(state, *drill, paintsBefore);
}

// An upper bound: the press followed by a repaint of the whole window, pictures and all.
void PressAndRepaintWindow(benchmark::State& state, ShownDrill* drill) {
    const int paintsBefore = drill->labelPaints.paints;
    for (auto _ : state) {
        drill->questionButton->click();
        drill->form.repaint();
    }
    ReportPaints(state, *drill, paintsBefore);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    ShownDrill drill;
    ShowAndSettle(drill);
    benchmark::RegisterBenchmark("question press, dirty labels repainted", PressAndRepaintDirty,
                                 &drill)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("question press, whole window repainted", PressAndRepaintWindow,
                                 &drill)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
