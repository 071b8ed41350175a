// The window on Qt's Wayland platform, inside a headless compositor (in_weston.sh), as it runs
// where no X server is offered: it is shown at its fixed size and its buttons answer clicks.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

#include "fake_drill.h"
#include "form1.h"

using namespace kalvenor;
using namespace kalvenor::test_support;

namespace {

// The window's client size in logical pixels: it must be shown at exactly this size, with its
// platform window's minimum and maximum both held to it, so it cannot be resized.
const QSize kClientSize(345, 186);

// Starts on χ2＋2χ－15＝0 with the draws scripted.
struct ShownWindow {
    ScriptedUnits random;
    std::unique_ptr<Form1> form;

    ShownWindow() {
        // Roots 3 and −5 give (χ − 3)(χ + 5) = χ² + 2χ − 15, the first question; they go in before
        // the form is made, since the test reads that question right after showing.
        random.Append({RootUnit(3), RootUnit(-5)});
        // The source borrows random, so random must outlive the form: being declared first, it is
        // destroyed after it.
        form = std::make_unique<Form1>([this] { return std::make_unique<BorrowedSource>(random); });
        form->show();
    }
    QPushButton* button(const char* name) const {
        return form->findChild<QPushButton*>(QLatin1String(name));
    }
    QString question() const { return form->findChild<QLabel*>(QStringLiteral("Label2"))->text(); }
};

}  // namespace

class Form1WaylandTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void showsAtItsFixedSize();
    void buttonsAnswerClicks();
};

void Form1WaylandTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void Form1WaylandTest::showsAtItsFixedSize() {
    ShownWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    QCOMPARE(w.form->size(), kClientSize);
    QCOMPARE(w.form->windowHandle()->minimumSize(), kClientSize);
    QCOMPARE(w.form->windowHandle()->maximumSize(), kClientSize);
}

void Form1WaylandTest::buttonsAnswerClicks() {
    ShownWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    QCOMPARE(w.question(), QString::fromUtf8("χ2＋2χ－15＝0"));
    // The click draws a new problem, so its units are appended first: roots 1 and −2 give χ² + χ −
    // 2.
    w.random.Append({RootUnit(1), RootUnit(-2)});
    QTest::mouseClick(w.button("Command2"), Qt::LeftButton);
    QCOMPARE(w.question(), QString::fromUtf8("χ2＋χ－2＝0"));
    w.random.Append({CoefficientUnit(4), CoefficientUnit(1)});
    QTest::mouseClick(w.button("Command1"), Qt::LeftButton);
    QCOMPARE(w.button("Command1")->text(), QString::fromUtf8("mode【2】"));
    QCOMPARE(w.question(), QString::fromUtf8("χ2＋4χ＋1＝0"));
}

QTEST_MAIN(Form1WaylandTest)
#include "form1_wayland_test.moc"
