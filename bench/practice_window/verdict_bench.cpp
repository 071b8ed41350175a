// What the student waits for after Return on a typed answer: the answer checked, the verdict
// painted, and the answer committed to the record with a full sync of the disk, as the program
// does. Each measurement is one Return on the next problem's textbook answer, typed in beforehand
// (a round of every kind, started again when it ends); QtTest times Return until both are done,
// and the time until the verdict's paint is taken apart and printed at the end.
//
//   verdict-bench -median 50 returnOnAnswer       (the record in the working folder: a real disk)
//   verdict-bench -callgrind returnOnAnswer       (instructions, whatever the machine's load)

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "kinds.h"
#include "paint_counter.h"
#include "practice_record.h"
#include "practice_window.h"
#include "random_source.h"
#include "text_writer.h"

namespace kalvenor {

namespace {

// Notes when the watched label is first painted after a press.
class FirstPaint : public bench::PaintCounter {
  public:
    QElapsedTimer sincePress;
    qint64 paintedAfterNs = -1;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && paintedAfterNs < 0 && sincePress.isValid()) {
            paintedAfterNs = sincePress.nsecsElapsed();
        }
        return PaintCounter::eventFilter(watched, event);
    }
};

}  // namespace

class VerdictBench : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void returnOnAnswer();
    void cleanupTestCase();

  private:
    // tmpfs would make the commit's sync free: the record lies in the working folder.
    QTemporaryDir dir_{QDir::currentPath() + QStringLiteral("/verdict-bench-XXXXXX")};
    std::unique_ptr<PracticeRecord> record_;
    RandomSource numbers_{1};
    std::unique_ptr<PracticeWindow> window_;
    QLineEdit* answer_ = nullptr;
    QLabel* verdict_ = nullptr;
    FirstPaint verdictPaints_;
    RoundChoice choice_;
    std::vector<qint64> toPaintNs_;
    int checked_ = 0;
};

void VerdictBench::initTestCase() {
    QVERIFY(dir_.isValid());
    record_ = std::make_unique<PracticeRecord>(dir_.filePath(QStringLiteral("record.sqlite")));
    QVERIFY(record_->canSave());
    window_ = std::make_unique<PracticeWindow>(record_.get(), numbers_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    answer_ = window_->findChild<QLineEdit*>(QStringLiteral("answer"));
    verdict_ = window_->findChild<QLabel*>(QStringLiteral("verdict"));
    QVERIFY(answer_ != nullptr && verdict_ != nullptr);
    verdict_->installEventFilter(&verdictPaints_);
    choice_.kinds.clear();
    for (const sheets::Kind& kind : sheets::Kinds()) {
        choice_.kinds.push_back(kind.number);
    }
    choice_.count = 20;
    window_->startRound(choice_);
}

void VerdictBench::returnOnAnswer() {
    // The next problem, its textbook answer typed and everything on screen: none of it timed.
    if (window_->round()->current().stands()) {
        QTest::keyClick(answer_, Qt::Key_Return);
    }
    if (window_->screen() != PracticeWindow::Screen::Solve) {
        window_->startRound(choice_);
    }
    answer_->setText(
        QString::fromStdString(sheets::MathLineText(window_->round()->current().problem.answer)));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const int paintsBefore = verdictPaints_.paints;
    verdictPaints_.paintedAfterNs = -1;

    QBENCHMARK_ONCE {
        verdictPaints_.sincePress.start();
        QTest::keyClick(answer_, Qt::Key_Return);
        while (verdictPaints_.paints == paintsBefore) {
            QCoreApplication::sendPostedEvents();
        }
    }
    toPaintNs_.push_back(verdictPaints_.paintedAfterNs);
    ++checked_;
    QCOMPARE(verdict_->text(), kCorrect);
}

void VerdictBench::cleanupTestCase() {
    // Every answer checked is in the record, committed.
    std::size_t recorded = 0;
    for (const RoundSummary& round : record_->rounds()) {
        recorded += record_->answers(round.id).size();
    }
    QCOMPARE(int(recorded), checked_);
    if (toPaintNs_.empty()) {
        return;
    }
    std::ranges::sort(toPaintNs_);
    qInfo("Return to verdict painted, %d presses: median %.2f ms, worst %.2f ms",
          int(toPaintNs_.size()), double(toPaintNs_[toPaintNs_.size() / 2]) / 1e6,
          double(toPaintNs_.back()) / 1e6);
}

}  // namespace kalvenor

QTEST_MAIN(kalvenor::VerdictBench)
#include "verdict_bench.moc"
