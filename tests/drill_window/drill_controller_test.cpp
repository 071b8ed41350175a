/*
 * Checks DrillController against a fake view and clipboard, with every random draw scripted in
 * advance so each question and answer string is known exactly. The fixture gives the controller a
 * source factory that counts its calls, so a test can tell whether and when the drill was seeded.
 * Each command test appends the draws that command will take, calls it, then compares what reached
 * the view or clipboard. The last two tests call RandomSource::SeededAt directly: different clock
 * readings must give different series, and equal readings the same one.
 */
#include "drill_controller.h"

#include <QTest>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "fake_drill.h"

using namespace kalvenor;
using namespace kalvenor::test_support;

namespace {

// A controller on a fake view whose random draws the test scripts before each command.
struct ControllerFixture {
    FakeView view;
    FakeClipboard clipboard;
    ScriptedUnits random;
    int seeded = 0;
    // The members above are declared first, so they exist before the controller stores references
    // to them. The factory wraps random in a BorrowedSource, so random stays owned here and tests
    // can keep appending after StartDrill.
    DrillController controller{view, clipboard, [this] {
                                   ++seeded;
                                   return std::make_unique<BorrowedSource>(random);
                               }};
};

}  // namespace

class DrillControllerTest : public QObject {
    Q_OBJECT

  private slots:
    void startsInModeOneWithAQuestion();
    void modeButtonStepsThroughTheFourModes();
    void questionButtonMakesANewProblemOfTheSameMode();
    void copyPutsOnlyTheQuestionOnTheClipboard();
    void withoutAStartedDrillNoProblemIsMade();
    void clockSeedsDifferAtDifferentTimes_data();
    void clockSeedsDifferAtDifferentTimes();
    void sameClockReadingSeedsTheSameSeries();
};

void DrillControllerTest::startsInModeOneWithAQuestion() {
    ControllerFixture f;
    // Roots 3 and −5 sum to −2 and multiply to −15, hence χ2＋2χ－15＝0.
    f.random.Append({RootUnit(3), RootUnit(-5)});
    f.controller.StartDrill();

    QCOMPARE(f.seeded, 1);
    QCOMPARE(f.view.question, std::string("χ2＋2χ－15＝0"));
    QCOMPARE(f.view.answer, std::string("χ＝3 , －5"));
    QCOMPARE(f.view.caption, std::string());  // the window's own "mode【1】" stays
}

void DrillControllerTest::modeButtonStepsThroughTheFourModes() {
    struct Step {
        std::initializer_list<double> draws;
        const char* caption;
        const char* question;
        const char* answer;
    };
    // Each row's draws make one problem of the mode the press moves to. For example, mode 3 takes
    // roots 2 and 3 and multiplier −4, giving −4(χ2－5χ＋6). After mode 4 the press wraps back to
    // mode 1.
    const Step steps[] = {
        {{CoefficientUnit(4), CoefficientUnit(1)}, "mode【2】", "χ2＋4χ＋1＝0", "χ＝－2±√3"},
        {{RootUnit(2), RootUnit(3), MultiplierUnit(-4)},
         "mode【3】",
         "－4χ2＋20χ－24＝0",
         "χ＝2 , 3"},
        {{CoefficientUnit(0), CoefficientUnit(-12), MultiplierUnit(3)},
         "mode【4】",
         "3χ2－36＝0",
         "χ＝±2√3"},
        {{RootUnit(0), RootUnit(7)}, "mode【1】", "χ2－7χ＝0", "χ＝ 0 , 7"},
    };
    ControllerFixture f;
    f.random.Append({RootUnit(3), RootUnit(-5)});
    f.controller.StartDrill();

    for (const Step& step : steps) {
        f.random.Append(step.draws);
        f.controller.NextMode();
        QCOMPARE(f.view.caption, std::string(step.caption));
        QCOMPARE(f.view.question, std::string(step.question));
        QCOMPARE(f.view.answer, std::string(step.answer));
        // Taken and Size both count from the fixture's start, so equality shows the press used
        // exactly the draws just appended.
        QVERIFY(f.random.Taken() == f.random.Size());
    }
}

void DrillControllerTest::questionButtonMakesANewProblemOfTheSameMode() {
    ControllerFixture f;
    // Four draws at once: the first two feed StartDrill, the next two the mode-2 problem that
    // NextMode makes.
    f.random.Append({RootUnit(3), RootUnit(-5), CoefficientUnit(4), CoefficientUnit(1)});
    f.controller.StartDrill();
    f.controller.NextMode();

    f.random.Append({CoefficientUnit(14), CoefficientUnit(-14)});
    f.controller.SetQuestion();

    QCOMPARE(f.view.caption, std::string("mode【2】"));
    QCOMPARE(f.view.question, std::string("χ2＋14χ－14＝0"));
    // Half of 14 is 7, and 49＋14 = 63 lies under the root; √63 = 3√7, so the roots are −7±3√7.
    QCOMPARE(f.view.answer, std::string("χ＝－7±3√7"));
}

void DrillControllerTest::copyPutsOnlyTheQuestionOnTheClipboard() {
    ControllerFixture f;
    f.random.Append({RootUnit(3), RootUnit(-5)});
    f.controller.StartDrill();

    f.controller.CopyQuestion();

    QCOMPARE(f.clipboard.text, std::string("χ2＋2χ－15＝0"));
    QCOMPARE(f.clipboard.replaced, 1);
    QCOMPARE(f.view.question, std::string("χ2＋2χ－15＝0"));
    QCOMPARE(f.view.answer, std::string("χ＝3 , －5"));

    // Still the first kind: the next question has whole-number roots and a leading 1.
    f.random.Append({RootUnit(0), RootUnit(7)});
    f.controller.SetQuestion();
    QCOMPARE(f.view.question, std::string("χ2－7χ＝0"));
}

void DrillControllerTest::withoutAStartedDrillNoProblemIsMade() {
    ControllerFixture f;
    f.view.question = "before";
    f.view.answer = "before";

    // SetQuestion comes before StartDrill, so the view keeps the texts set above and the factory
    // is never called.
    f.controller.SetQuestion();

    QCOMPARE(f.view.question, std::string("before"));
    QCOMPARE(f.view.answer, std::string("before"));
    QCOMPARE(f.random.Taken(), std::size_t{0});
    QCOMPARE(f.seeded, 0);
}

// The first draws of two sources, enough that two different seeds cannot agree on all of them.
std::vector<double> FirstUnits(UnitSource& source) {
    std::vector<double> units(8);
    for (double& unit : units) {
        unit = source.NextUnit();
    }
    return units;
}

void DrillControllerTest::clockSeedsDifferAtDifferentTimes_data() {
    QTest::addColumn<qint64>("gapInMicroseconds");
    QTest::newRow("a microsecond apart") << qint64{1};
    QTest::newRow("a millisecond apart") << qint64{1'000};
    QTest::newRow("a second apart") << qint64{1'000'000};
    // 86'400'000'000 µs is 24 h, so the rows run from a single microsecond up to a day.
    QTest::newRow("a day apart") << qint64{86'400'000'000};
}

void DrillControllerTest::clockSeedsDifferAtDifferentTimes() {
    QFETCH(qint64, gapInMicroseconds);
    const auto start = RandomSource::Clock::now();
    const auto later = start + std::chrono::microseconds(gapInMicroseconds);
    auto first = RandomSource::SeededAt(start);
    auto second = RandomSource::SeededAt(later);
    // Readings a microsecond apart must already diverge, so the seed has to keep the
    // sub-millisecond part of the reading.
    QVERIFY(FirstUnits(first) != FirstUnits(second));
}

// The clock's reading is all that goes into the seed: nothing is stored between runs.
void DrillControllerTest::sameClockReadingSeedsTheSameSeries() {
    const auto now = RandomSource::Clock::now();
    auto first = RandomSource::SeededAt(now);
    auto second = RandomSource::SeededAt(now);
    QCOMPARE(FirstUnits(first), FirstUnits(second));
}

// QTEST_APPLESS_MAIN creates no QApplication; these tests touch only fakes and no widgets.
QTEST_APPLESS_MAIN(DrillControllerTest)
#include "drill_controller_test.moc"
