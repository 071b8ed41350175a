// What opening 記録 costs over a record of ten thousand rounds, some years of daily practice:
// the view built, shown, and its table and both charts painted once. The record's own opening
// (its file checked whole) is timed apart, since the program opens it once at start.
//
//   QT_QPA_PLATFORM=offscreen record-view-bench -median 7
//   QT_QPA_PLATFORM=offscreen record-view-bench -median 7 -perf -perfcounter task-clock
//     (the processor's time alone, for a machine busy with other work)

#include <QChartView>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "filled_record.h"
#include "practice_record.h"
#include "record_view.h"

namespace kalvenor {

namespace {

constexpr int kRounds = 10000;

// Counts the paints that reach the widgets it watches, so that a view counts as open only once
// its table and both charts are drawn.
class PaintWatch : public QObject {
  public:
    void watch(QWidget* widget) {
        widget->installEventFilter(this);
        ++waiting_;
    }
    bool allPainted() const { return painted_.size() == waiting_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted_.insert(watched);
        }
        return false;
    }

  private:
    QSet<QObject*> painted_;
    qsizetype waiting_ = 0;
};

}  // namespace

class RecordViewBench : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void openRecord();
    void openView();

  private:
    QTemporaryDir dir_;
    QString path_;
    std::unique_ptr<PracticeRecord> record_;
};

void RecordViewBench::initTestCase() {
    path_ = dir_.filePath(QStringLiteral("record.sqlite"));
    QVERIFY(bench::FillRecord(path_, kRounds));
    record_ = std::make_unique<PracticeRecord>(path_);
    QCOMPARE(record_->notice(), QString());
    QCOMPARE(int(record_->rounds().size()), kRounds);
}

void RecordViewBench::openRecord() {
    QBENCHMARK {
        PracticeRecord record(path_);
        QVERIFY(record.canSave());
    }
}

void RecordViewBench::openView() {
    QBENCHMARK {
        RecordView view(*record_);
        PaintWatch watch;
        watch.watch(view.findChild<QTableView*>(QStringLiteral("rounds"))->viewport());
        for (const char* chart : {"scoreChart", "kindChart"}) {
            watch.watch(view.findChild<QChartView*>(QLatin1String(chart))->viewport());
        }
        view.show();
        while (!watch.allPainted()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
}

}  // namespace kalvenor

QTEST_MAIN(kalvenor::RecordViewBench)
#include "record_view_bench.moc"
