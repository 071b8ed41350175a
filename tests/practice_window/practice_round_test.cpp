/*
 * Tests the practice round a student plays on screen: that its problems are the printed worksheet
 * of the same number, how checks, hints and the shown solution set each answer's verdict, how
 * score, time and missed problems add up, the adapter to the real answer checker, and how
 * durations are written. Each test builds a fresh RoundFixture, whose round calls the fixture's
 * own ScriptedChecker and HandClock, so a test can script verdicts, count checker calls and move
 * time by hand.
 */
#include "practice_round.h"

#include <QTest>

#include <functional>

#include "practice_fixture.h"

using namespace kalvenor;
using namespace kalvenor::test_support;

// Lets RoundChoice be a QTest data column, so QFETCH can read it in the data-driven tests.
Q_DECLARE_METATYPE(kalvenor::RoundChoice)

namespace {

// A round of the sheet numbered 4242 with a scripted checker and a hand-moved clock, both kept
// by the fixture so the test can look at them.
struct RoundFixture {
    // Declared before round on purpose: members are built in this order, so checker and clock
    // exist before the round takes references to them.
    ScriptedChecker checker;
    HandClock clock;
    PracticeRound round;

    // The default round has five problems of kinds 1 and 2 from sheet 4242; the missed-problem
    // counts below (4 or 5) rest on that five.
    explicit RoundFixture(RoundChoice choice = {{1, 2}, 5, 4242})
        : round(RoundProblems(choice), std::ref(checker), std::ref(clock)) {
        // Only these two inputs get scripted verdicts; any other text is ちがいます unless it is the
        // textbook answer. Filling the map after the round is built still works, because the
        // checker reads it only when check runs.
        checker.verdicts = {{QStringLiteral("x = √12"), kUnfinishedRoot},
                            {QStringLiteral("x = (3"), kUnreadableBracket}};
    }
    // Follows the current problem, so after next() it gives the next problem's textbook answer.
    QString textbook() const { return TextbookAnswer(round.current().problem); }
};

}  // namespace

class PracticeRoundTest : public QObject {
    Q_OBJECT

  private slots:
    void problemsAreTheWorksheetsOfTheSameNumber_data();
    void problemsAreTheWorksheetsOfTheSameNumber();
    void checksInTurn_data();
    void checksInTurn();
    void aStandingAnswerIsNotCheckedAgain();
    void hintsLeadUpToTheAnswerWithoutGivingIt();
    void theSolutionCountsAsWrongButNotAfterACorrectAnswer();
    void scoreTimeAndMissedProblemsOverARound();
    void theCheckersVerdictsStandOrMayBeMended_data();
    void theCheckersVerdictsStandOrMayBeMended();
    void durationsAsAStudentReadsThem_data();
    void durationsAsAStudentReadsThem();
};

void PracticeRoundTest::problemsAreTheWorksheetsOfTheSameNumber_data() {
    QTest::addColumn<RoundChoice>("choice");
    QTest::newRow("kind 1, 10") << RoundChoice{{1}, 10, 4242};
    QTest::newRow("kinds 2,1, 5") << RoundChoice{{2, 1}, 5, 1};
    QTest::newRow("every kind, 50") << RoundChoice{{1, 2, 3, 4}, 50, 999999};
}

// A student checks a paper sheet by typing its number: the same problems in the same order.
void PracticeRoundTest::problemsAreTheWorksheetsOfTheSameNumber() {
    QFETCH(RoundChoice, choice);
    sheets::SheetOptions options;
    options.kinds = choice.kinds;
    options.count = choice.count;
    options.number = choice.number;
    const sheets::Sheet sheet = sheets::MakeSheet(options);

    // RoundProblems must match MakeSheet given the same kinds, count and number, question by
    // question and kind by kind.
    const std::vector<sheets::SheetProblem> problems = RoundProblems(choice);
    QCOMPARE(int(problems.size()), choice.count);
    for (std::size_t i = 0; i < problems.size(); ++i) {
        QCOMPARE(QuestionText(problems[i]), QuestionText(sheet.problems[i]));
        QCOMPARE(problems[i].kind, sheet.problems[i].kind);
    }
    RoundChoice other = choice;
    // Picks a different sheet number: 4242 becomes 4241, and 1 becomes 2 because it cannot go
    // lower. Only the first or the last question has to differ.
    other.number = choice.number == 1 ? 2 : choice.number - 1;
    QVERIFY(QuestionText(RoundProblems(other).front()) != QuestionText(problems.front()) ||
            QuestionText(RoundProblems(other).back()) != QuestionText(problems.back()));
}

void PracticeRoundTest::checksInTurn_data() {
    QTest::addColumn<QStringList>("typed");  // "=" stands for the textbook answer
    QTest::addColumn<QStringList>("verdicts");
    QTest::addColumn<bool>("stands");
    QTest::addColumn<bool>("correct");

    QTest::newRow("right at once") << QStringList{"="} << QStringList{"正解"} << true << true;
    QTest::newRow("wrong at once")
        << QStringList{"x = 1"} << QStringList{"ちがいます"} << true << false;
    QTest::newRow("unfinished, then mended")
        << QStringList{"x = √12", "="} << QStringList{"もう少し", "正解"} << true << true;
    QTest::newRow("unreadable, then mended")
        << QStringList{"x = (3", "="} << QStringList{"読み取れません", "正解"} << true << true;
    QTest::newRow("unfinished twice, then wrong")
        << QStringList{"x = √12", "x = √12", "x = 7"}
        << QStringList{"もう少し", "もう少し", "ちがいます"} << true << false;
    QTest::newRow("left unfinished")
        << QStringList{"x = √12"} << QStringList{"もう少し"} << false << false;
}

// A mendable verdict costs nothing: only the answer that stands is counted.
void PracticeRoundTest::checksInTurn() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, verdicts);
    QFETCH(bool, stands);
    QFETCH(bool, correct);

    RoundFixture f;
    for (int i = 0; i < typed.size(); ++i) {
        // "=" in the data is replaced by the current problem's textbook answer, which the scripted
        // checker calls 正解.
        const QString answer = typed[i] == QLatin1String("=") ? f.textbook() : typed[i];
        QCOMPARE(f.round.check(answer).verdict, verdicts[i]);
        QCOMPARE(f.round.current().answer, answer);
    }
    QCOMPARE(f.round.current().stands(), stands);
    QCOMPARE(f.round.score(), correct ? 1 : 0);
    // Only the first of five problems is answered, so the missed count is five minus the score: 4
    // after a correct answer, 5 otherwise, an unfinished answer included.
    QCOMPARE(f.round.missedProblems().size(), std::size_t(correct ? 4 : 5));
}

void PracticeRoundTest::aStandingAnswerIsNotCheckedAgain() {
    RoundFixture f;
    // ちがいます stands, so the second check returns the kept verdict without calling the checker
    // again; calls stays 1 and the first typed text is kept.
    QCOMPARE(f.round.check(QStringLiteral("x = 1")).verdict, kWrong);
    QCOMPARE(f.round.check(f.textbook()).verdict, kWrong);
    QCOMPARE(f.checker.calls, 1);
    QCOMPARE(f.round.current().answer, QStringLiteral("x = 1"));
    QCOMPARE(f.round.score(), 0);
}

void PracticeRoundTest::hintsLeadUpToTheAnswerWithoutGivingIt() {
    RoundFixture f({{4}, 5, 4242});  // a multiplier and roots p ± q√s: several worked lines
    const auto& steps = f.round.current().problem.steps;
    QVERIFY2(steps.size() >= 2, "a worked solution of at least one line before the answer");

    std::size_t shown = 0;
    // Each true return reveals one more worked line. The loop ends when showHint refuses, which
    // must be one line before the final answer.
    while (f.round.showHint()) {
        ++shown;
        QCOMPARE(f.round.shownSteps().size(), shown);
        QVERIFY(f.round.shownSteps().back() == steps[shown - 1]);
    }
    QCOMPARE(shown, steps.size() - 1);
    QCOMPARE(f.round.hintsUsed(), int(shown));
    QVERIFY(f.round.shownSteps().back() != steps.back());

    // Once the answer stands there is nothing left to hint at.
    f.round.next();
    // On the second problem a standing wrong answer leaves nothing to hint at. hintsUsed keeps the
    // total over the whole round, so it still equals shown.
    f.round.check(QStringLiteral("x = 1"));
    QVERIFY(!f.round.showHint());
    QCOMPARE(f.round.hintsUsed(), int(shown));
}

void PracticeRoundTest::theSolutionCountsAsWrongButNotAfterACorrectAnswer() {
    RoundFixture f;
    // showHint may refuse here only when the worked solution is the answer line alone.
    QVERIFY(f.round.showHint() || f.round.current().problem.steps.size() == 1);
    // Showing the solution makes the answer stand as wrong and reveals every step without calling
    // the checker, so calls is still 0 after the later check.
    f.round.showSolution();
    QCOMPARE(f.round.current().result.verdict, kWrong);
    QVERIFY(f.round.current().stands());
    QCOMPARE(f.round.shownSteps().size(), f.round.current().problem.steps.size());
    QCOMPARE(f.round.check(f.textbook()).verdict, kWrong);
    QCOMPARE(f.checker.calls, 0);

    f.round.next();
    QCOMPARE(f.round.check(f.textbook()).verdict, kCorrect);
    f.round.showSolution();  // looking at the solution afterwards costs nothing
    QCOMPARE(f.round.current().result.verdict, kCorrect);
    QCOMPARE(f.round.score(), 1);
}

void PracticeRoundTest::scoreTimeAndMissedProblemsOverARound() {
    RoundFixture f;
    const std::vector<sheets::SheetProblem> problems = f.round.allProblems();
    // Right after a hint, wrong, unfinished and left, skipped, right.
    f.clock.now += 20'000;
    QVERIFY(f.round.showHint());
    f.round.check(f.textbook());
    f.round.next();
    f.clock.now += 15'000;
    f.round.check(QStringLiteral("x = 2"));
    f.round.next();
    f.round.check(QStringLiteral("x = √12"));
    f.round.next();
    f.round.next();
    QCOMPARE(f.round.position(), 4);
    QVERIFY(!f.round.finished());
    f.round.check(f.textbook());
    f.clock.now += 90'500;
    QCOMPARE(f.round.elapsedMilliseconds(), 125'500);
    f.round.next();
    QVERIFY(f.round.finished());
    f.clock.now += 60'000;  // the result screen's time does not count
    QCOMPARE(f.round.elapsedMilliseconds(), 125'500);

    QCOMPARE(f.round.score(), 2);
    QCOMPARE(f.round.hintsUsed(), 1);
    const std::vector<sheets::SheetProblem> missed = f.round.missedProblems();
    // Problems 1 to 3 (wrong, left unfinished, skipped) are missed. Problems 0 and 4 were right,
    // the first even after a hint.
    QCOMPARE(missed.size(), std::size_t(3));
    for (std::size_t i = 0; i < missed.size(); ++i) {
        QVERIFY(missed[i] == problems[i + 1]);
    }
    // next() at position 5, which is one past the last problem, keeps the position at 5.
    f.round.next();  // past the end: nothing moves
    QCOMPARE(f.round.position(), 5);
}

void PracticeRoundTest::theCheckersVerdictsStandOrMayBeMended_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("stands");
    QTest::newRow("right") << QStringLiteral("x = −2 ± √3") << kCorrect << true;
    QTest::newRow("right, full width and reordered")
        << QStringLiteral("ｘ＝－２－√３、－２＋√３") << kCorrect << true;
    QTest::newRow("not in lowest terms") << QStringLiteral("(−4 ± 2√3)/2") << kUnfinished << false;
    QTest::newRow("signs flipped") << QStringLiteral("x = 2 ± √3") << kWrong << true;
    QTest::newRow("bracket left open") << QStringLiteral("x = −2 ± √(3") << kUnreadable << false;
    QTest::newRow("nothing typed") << QString() << kUnreadable << false;
}

// The window's adapter to the exact checker: its four words, a reason for each, and which of
// them let the student mend the answer.
void PracticeRoundTest::theCheckersVerdictsStandOrMayBeMended() {
    QFETCH(QString, typed);
    QFETCH(QString, verdict);
    QFETCH(bool, stands);
    sheets::SheetProblem problem;  // x² + 4x + 1 = 0
    problem.roots = {{-2, -1, 3, 1}, {-2, 1, 3, 1}};
    // Calls the real checkAnswer, not the scripted checker, on a problem that has only its roots
    // set.
    const CheckResult result = checkAnswer(typed, problem);
    QCOMPARE(result.verdict, verdict);
    QCOMPARE(result.stands, stands);
    // Every verdict comes with a reason the student can read, whether it stands or may be mended.
    QVERIFY(!result.reason.isEmpty());
}

void PracticeRoundTest::durationsAsAStudentReadsThem_data() {
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    // Seconds are rounded down and minutes do not roll over into hours: 45,900 ms is 45秒, and
    // 3,725,000 ms is 3,725 s, which is 62分5秒.
    QTest::newRow("under a second") << qint64(999) << QStringLiteral("0秒");
    QTest::newRow("seconds") << qint64(45'900) << QStringLiteral("45秒");
    QTest::newRow("a minute") << qint64(60'000) << QStringLiteral("1分0秒");
    QTest::newRow("minutes") << qint64(192'000) << QStringLiteral("3分12秒");
    QTest::newRow("over an hour") << qint64(3'725'000) << QStringLiteral("62分5秒");
}

void PracticeRoundTest::durationsAsAStudentReadsThem() {
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(DurationText(milliseconds), text);
}

// Runs the tests without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(PracticeRoundTest)
#include "practice_round_test.moc"
