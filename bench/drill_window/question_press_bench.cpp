// What one press of 出題 costs: a new problem, both labels set, and the repaint that the event
// loop then makes of the widgets the new texts marked dirty. Run with -callgrind for a count of
// instructions that does not depend on the machine's load.

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "form1.h"
#include "paint_counter.h"
#include "random_source.h"

namespace kalvenor {

class QuestionPressBench : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void pressAndRepaint();

  private:
    // A fixed seed, so that every run asks the same questions.
    Form1 form_{[] { return std::make_unique<RandomSource>(1); }};
    QPushButton* questionButton_ = nullptr;
    bench::PaintCounter labelPaints_;
};

void QuestionPressBench::initTestCase() {
    form_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form_));
    questionButton_ = form_.findChild<QPushButton*>(QStringLiteral("Command2"));
    QVERIFY(questionButton_ != nullptr);
    for (const char* name : {"Label2", "Label3"}) {
        auto* label = form_.findChild<QLabel*>(QLatin1String(name));
        QVERIFY(label != nullptr);
        label->installEventFilter(&labelPaints_);
    }
}

void QuestionPressBench::pressAndRepaint() {
    int presses = 0;
    const int paintsBefore = labelPaints_.paints;
    QBENCHMARK {
        questionButton_->click();
        QCoreApplication::sendPostedEvents();
        ++presses;
    }
    // Both labels get new text on nearly every press; now and then a question comes again and
    // its label is rightly left alone.
    QVERIFY2(labelPaints_.paints - paintsBefore >= presses,
             "the presses did not repaint the question and answer");
}

}  // namespace kalvenor

QTEST_MAIN(kalvenor::QuestionPressBench)
#include "question_press_bench.moc"
