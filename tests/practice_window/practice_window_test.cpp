/*
 * Drives the practice window end to end through keyboard events and accessibility text, across its
 * choosing, solving and result screens. WindowFixture builds a window over a temporary record
 * file, scripted draws, a scripted checker and a hand-set clock, then shows and activates it. Each
 * test acts as a student would, with focus, typed keys, Return, Alt shortcuts and Space on
 * buttons. It then reads back labels, accessible names and descriptions, the window's round and
 * the record. HeardControls catches the window's announced signal to show which controls were
 * announced.
 */
#include "practice_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "math_view.h"
#include "practice_fixture.h"
#include "practice_record.h"
#include "scripted_units.h"

using namespace kalvenor;
using namespace kalvenor::test_support;

namespace {

// The u for which a fresh practice number comes out as `number`.
constexpr double NumberUnit(int number) {
    // Fixture constructors queue one such value per expected draw, so the window's first draw
    // gives the first number listed, the next draw the second, and so on.
    return UnitForDraw(number, 999999, -1);
}

// Types `text` into `field` one key event at a time, as a keyboard does. QTest::keyClicks sends
// only Latin-1 (a full-width "ｘ" would arrive as nothing), so any other character goes as a key
// event carrying that text, which is what an IME in full-width mode hands to the field.
void TypeKeys(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        // Only ASCII goes through keyClicks, so it gets real key codes; everything from 0x80 up,
        // Latin-1 included, takes the text-carrying key event below.
        if (c.unicode() < 0x80) {
            QTest::keyClicks(field, QString(c));
        } else {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// On X without a window manager nothing activates a window but the program itself.
void Show(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Activation after exposure is what gives the answer field keyboard focus, which answerWith
    // and the focus checks in the tests depend on.
    QApplication::setActiveWindow(&window);
}

// Reads what a screen reader would read as the description, the channel the window uses for a
// question's equation, worked steps and verdicts.
QString Description(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}
QString Name(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// The controls the window told screen readers about, in order. (The QAccessible events themselves
// reach no handler unless an assistive-technology bridge is active, which a test cannot start.)
struct HeardControls {
    // Each announced control in signal order; duplicates are kept.
    std::vector<QObject*> controls;
    // Kept so the destructor can disconnect: the lambda captures this, so the connection must not
    // outlive the object.
    QMetaObject::Connection connection;

    explicit HeardControls(PracticeWindow& window) {
        connection = QObject::connect(&window, &PracticeWindow::announced,
                                      [this](QWidget* control) { controls.push_back(control); });
    }
    ~HeardControls() { QObject::disconnect(connection); }
    // Linear search; true if the control was announced at least once since this object was built.
    bool heard(QObject* control) const {
        return std::ranges::find(controls, control) != controls.end();
    }
};

// Members are declared in dependency order: the record's file lives in folder, and numbers,
// checker and clock are passed to window by reference, so window is declared last and destroyed
// first.
struct WindowFixture {
    QTemporaryDir folder;
    PracticeRecord record{folder.filePath(QStringLiteral("record.sqlite"))};
    ScriptedUnits numbers;
    ScriptedChecker checker;
    HandClock clock;
    std::unique_ptr<PracticeWindow> window;

    // Default draws: 4242 fills the choosing screen's number, and 777 is what the first press of
    // newNumber brings.
    explicit WindowFixture(std::initializer_list<int> drawnNumbers = {4242, 777}) {
        for (int number : drawnNumbers) {
            numbers.Append(NumberUnit(number));
        }
        // These two scripted entries give the mendable verdicts the tests expect for "x = √12" and
        // "x = (3".
        checker.verdicts = {{QStringLiteral("x = √12"), kUnfinishedRoot},
                            {QStringLiteral("x = (3"), kUnreadableBracket}};
        // Passed with std::ref so the window calls these very objects; a later change to clock.now
        // is what the window sees as elapsed time.
        window =
            std::make_unique<PracticeWindow>(&record, numbers, std::ref(checker), std::ref(clock));
        Show(*window);
    }

    template <typename T>
    T* child(const char* name) const {
        // Looks up by objectName; qFatal ends the whole test binary instead of letting a null
        // pointer through when a name is changed.
        T* found = window->findChild<T*>(QLatin1String(name));
        if (!found) {
            qFatal("no child %s", name);
        }
        return found;
    }
    QLineEdit* answer() const { return child<QLineEdit>("answer"); }
    QLabel* verdict() const { return child<QLabel>("verdict"); }
    QLabel* reason() const { return child<QLabel>("reason"); }
    QLabel* progress() const { return child<QLabel>("progress"); }
    MathView* question() const { return child<MathView>("question"); }
    MathView* steps() const { return child<MathView>("steps"); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    const ProblemState& current() const { return window->round()->current(); }

    // What a student does: types into the field that has the focus, then presses Return.
    void answerWith(const QString& text) {
        // Fails if focus has left the answer field, so every call also checks that the window
        // returned focus there after the previous step.
        QWidget* focused = QApplication::focusWidget();
        QCOMPARE(focused, answer());
        TypeKeys(focused, text);
        QTest::keyClick(focused, Qt::Key_Return);
    }
    void startByKeyboard() {
        // Return from the choosing screen's initial focus must start a round; the comparison
        // proves the screen changed to Solve.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(window->screen(), PracticeWindow::Screen::Solve);
    }
};

}  // namespace

class PracticeWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void choosingScreenStartsTheWorksheetsProblems();
    void aWholeRoundByKeyboardAlone();
    // QtTest runs this first and then the test once per row.
    void mendableVerdictsCanBeCheckedAgain_data();
    void mendableVerdictsCanBeCheckedAgain();
    void fullWidthTypingIsReadAsTyped();
    void signButtonsInsertAtTheCursor();
    void hintsAndTheSolutionAreShownAndSpoken();
    void everyControlIsNamedAndTheVerdictSpoken();
    void resultOffersTheSameRoundOnlyTheMissedOrANewOne();
    void roundsAndAnswersGoToTheRecord();
};

void PracticeWindowTest::choosingScreenStartsTheWorksheetsProblems() {
    // Checks the choosing screen's defaults, the draw behind newNumber, the Alt shortcuts for
    // kinds, and that starting gives the same problems as sheets::MakeSheet for the chosen
    // options.
    WindowFixture f;
    QCOMPARE(f.window->windowTitle(), QStringLiteral("２次方程式の練習"));
    QCOMPARE(f.window->screen(), PracticeWindow::Screen::Choose);
    auto* count = f.child<QSpinBox>("count");
    auto* number = f.child<QSpinBox>("number");
    QCOMPARE(count->value(), 10);
    QCOMPARE(count->minimum(), 5);
    QCOMPARE(count->maximum(), 50);
    QCOMPARE(number->value(), 4242);
    QCOMPARE(number->maximum(), 999999);
    QVERIFY(f.child<QCheckBox>("kind1")->isChecked());

    // Space on the button takes the second scripted draw, so 777 replaces 4242.
    QTest::keyClick(f.button("newNumber"), Qt::Key_Space);
    QCOMPARE(number->value(), 777);

    // Alt+2 takes kind 2 in, Alt+1 takes kind 1 out; the last kind cannot go.
    QTest::keyClick(f.window.get(), Qt::Key_2, Qt::AltModifier);
    QTRY_VERIFY(f.child<QCheckBox>("kind2")->isChecked());
    QTest::keyClick(f.window.get(), Qt::Key_1, Qt::AltModifier);
    QTRY_VERIFY(!f.child<QCheckBox>("kind1")->isChecked());
    QTest::keyClick(f.window.get(), Qt::Key_2, Qt::AltModifier);
    // Nothing changes when the last kind is refused, so QTRY has no change to wait for; a fixed
    // wait gives the shortcut time to act before kind2 is checked.
    QTest::qWait(300);
    QVERIFY(f.child<QCheckBox>("kind2")->isChecked());

    number->setFocus();
    // selectAll first so the typed digits replace the value; 4242 restores the number that
    // newNumber changed, and 6 lies within the 5 to 50 range.
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("4242"));
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("6"));
    f.startByKeyboard();

    // Only kind 2 remains because Alt+1 took kind 1 out.
    QCOMPARE(f.window->choice(), (RoundChoice{{2}, 6, 4242}));
    sheets::SheetOptions options;
    options.kinds = {2};
    options.count = 6;
    options.number = 4242;
    // The round must match, problem by problem, a sheet built separately from the same options.
    const sheets::Sheet sheet = sheets::MakeSheet(options);
    QCOMPARE(f.window->round()->count(), 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(QuestionText(f.window->round()->problems()[std::size_t(i)].problem),
                 QuestionText(sheet.problems[std::size_t(i)]));
    }
}

// Return checks; after 正解 or ちがいます the answer stands and Return moves on; the last Return
// shows the result.
void PracticeWindowTest::aWholeRoundByKeyboardAlone() {
    WindowFixture f;
    f.startByKeyboard();
    const int count = f.window->round()->count();
    for (int i = 0; i < count; ++i) {
        QCOMPARE(f.progress()->text(), QStringLiteral("(%1/%2)").arg(i + 1).arg(count));
        QCOMPARE(Description(f.question()), QuestionText(f.current().problem));
        // Every third problem from index 1 is answered wrong: with the default count of 10 that is
        // indices 1, 4 and 7, so 7 right, as the score line below expects.
        const bool right = i % 3 != 1;
        f.answerWith(right ? TextbookAnswer(f.current().problem) : QStringLiteral("x = 99"));
        QCOMPARE(f.verdict()->text(), right ? kCorrect : kWrong);
        QVERIFY(f.answer()->isReadOnly());
        QVERIFY(!f.button("check")->isEnabled());
        // A stray key does not change a standing answer.
        TypeKeys(f.answer(), QStringLiteral("1"));
        // The stored answer still equals the field text, so the read-only field refused the stray
        // key.
        QCOMPARE(f.current().answer, f.answer()->text());
        QTest::keyClick(f.answer(), Qt::Key_Return);
        // After the last Return the window goes to the result screen, so the cleared-field checks
        // only hold while problems remain.
        if (i + 1 < count) {
            QCOMPARE(f.answer()->text(), QString());
            QVERIFY(!f.answer()->isReadOnly());
            QCOMPARE(f.verdict()->text(), QString());
        }
    }
    QCOMPARE(f.window->screen(), PracticeWindow::Screen::Result);
    QCOMPARE(f.child<QLabel>("score")->text(), QStringLiteral("10問中 7問 正解"));
    auto* table = f.child<QTableWidget>("results");
    QCOMPARE(table->rowCount(), count);
    // Row 1 is problem (2), answered wrong by the rule above; its columns hold the question, what
    // was typed, the verdict and the textbook answer.
    const ProblemState& second = f.window->round()->problems()[1];
    QVERIFY(table->item(1, 0)->text().endsWith(QuestionText(second.problem)));
    QVERIFY(table->item(1, 0)->text().startsWith(QStringLiteral("(2)")));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("x = 99"));
    QCOMPARE(table->item(1, 2)->text(), kWrong);
    QCOMPARE(table->item(1, 3)->text(), TextbookAnswer(second.problem));
    QCOMPARE(QApplication::focusWidget(), f.button("again"));
}

void PracticeWindowTest::mendableVerdictsCanBeCheckedAgain_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("verdict");
    // Each row pairs a typed answer with the verdict the fixture's scripted checker maps it to.
    QTest::newRow("unfinished") << QStringLiteral("x = √12") << kUnfinished;
    QTest::newRow("unreadable") << QStringLiteral("x = (3") << kUnreadable;
}

void PracticeWindowTest::mendableVerdictsCanBeCheckedAgain() {
    QFETCH(QString, first);
    QFETCH(QString, verdict);
    WindowFixture f;
    f.startByKeyboard();
    f.answerWith(first);
    QCOMPARE(f.verdict()->text(), verdict);
    // A mendable verdict leaves the field editable with its text and does not move progress on.
    QVERIFY(!f.answer()->isReadOnly());
    QCOMPARE(f.answer()->text(), first);
    QCOMPARE(f.progress()->text(), QStringLiteral("(1/10)"));

    // Mended in place and checked again with Return: still the first problem.
    f.answer()->selectAll();
    // The selection made just before makes the typed textbook answer replace the mended text
    // instead of appending to it.
    f.answerWith(TextbookAnswer(f.current().problem));
    QCOMPARE(f.verdict()->text(), kCorrect);
    QCOMPARE(f.progress()->text(), QStringLiteral("(1/10)"));
    // The earlier mendable check costs nothing: the same problem still scores.
    QCOMPARE(f.window->round()->score(), 1);
}

// An IME in full-width mode hands the field "ｘ＝－５、３": it reaches the checker as typed, and
// the textbook answer written so is 正解.
void PracticeWindowTest::fullWidthTypingIsReadAsTyped() {
    QTemporaryDir folder;
    PracticeRecord record(folder.filePath(QStringLiteral("record.sqlite")));
    ScriptedUnits numbers({NumberUnit(4242)});
    QString received;
    // Captures the exact string passed to the checker, then delegates to checkAnswer so the
    // verdict is the real one.
    PracticeWindow window(&record, numbers, [&received](const QString& typed, const auto& problem) {
        received = typed;
        return checkAnswer(typed, problem);
    });
    Show(window);
    // Started directly, without the choosing screen: kind 1, five problems, number 4242.
    window.startRound({{1}, 5, 4242});
    auto* answer = window.findChild<QLineEdit*>(QStringLiteral("answer"));

    // Kind 1's answer "x = a, b" in full width, the minus as an IME's U+FF0D.
    QString wide;
    // Builds the full-width text: U+2212 becomes U+FF0D, a comma becomes the ideographic comma,
    // spaces are dropped, and other printable ASCII is shifted by 0xFF01 − 0x21, e.g. 'x' 0x78 to
    // 0xFF58 and '=' 0x3D to 0xFF1D.
    for (const QChar c : TextbookAnswer(window.round()->current().problem)) {
        if (c == QChar(0x2212)) {
            wide += QChar(0xFF0D);
        } else if (c == QLatin1Char(',')) {
            wide += QStringLiteral("、");
        } else if (c == QLatin1Char(' ')) {
            continue;
        } else {
            wide += QChar(c.unicode() - 0x21 + 0xFF01);
        }
    }
    QCOMPARE(QApplication::focusWidget(), answer);
    TypeKeys(answer, wide);
    QCOMPARE(answer->text(), wide);
    QTest::keyClick(answer, Qt::Key_Return);
    // The checker gets the full-width text exactly as typed; nothing is converted before checking.
    QCOMPARE(received, wide);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("verdict"))->text(), kCorrect);

    // The short answer of the brief, ｘ＝３, goes in unchanged as well.
    QTest::keyClick(answer, Qt::Key_Return);
    TypeKeys(answer, QStringLiteral("ｘ＝３"));
    QCOMPARE(answer->text(), QStringLiteral("ｘ＝３"));
}

void PracticeWindowTest::signButtonsInsertAtTheCursor() {
    WindowFixture f;
    f.startByKeyboard();
    TypeKeys(f.answer(), QStringLiteral("x = 2  3"));
    // Position 6 lies between the two spaces of "x = 2  3", so every insertion lands in that gap.
    f.answer()->setCursorPosition(6);
    const struct {
        const char* button;
        QString text;
    } inserts[] = {{"insertPlusMinus", QStringLiteral("±")},
                   {"insertRoot", QStringLiteral("√")},
                   {"insertMinus", QStringLiteral("−")},
                   {"insertSlash", QStringLiteral("/")},
                   {"insertComma", QStringLiteral("、")}};
    QString expected = QStringLiteral("x = 2  3");
    int cursor = 6;
    for (const auto& insert : inserts) {
        // By keyboard: Tab to the button would move the focus; Space presses it.
        QTest::keyClick(f.button(insert.button), Qt::Key_Space);
        // Each insert is one character, so the cursor goes 6 to 7 after ±, 8 after √, and on to 11
        // after the comma.
        expected.insert(cursor, insert.text);
        cursor += int(insert.text.size());
        QCOMPARE(f.answer()->text(), expected);
        QCOMPARE(f.answer()->cursorPosition(), cursor);
        // Pressing a button must hand focus back to the answer field, or the next typed key would
        // go to the button.
        QCOMPARE(QApplication::focusWidget(), f.answer());
    }
}

void PracticeWindowTest::hintsAndTheSolutionAreShownAndSpoken() {
    WindowFixture f;
    // Kind 4 is chosen so the problem has at least two worked steps, as the check below requires.
    f.window->startRound({{4}, 5, 4242});
    const auto& steps = f.current().problem.steps;
    QVERIFY(steps.size() >= 2);
    QVERIFY(f.steps()->lines().empty());
    // Listening starts after the round is set up, so only what the hint announces is caught.
    HeardControls heard(*f.window);

    // Alt+H shows one step, puts its text in the description and announces the steps view, while
    // focus stays in the answer field.
    QTest::keyClick(f.window.get(), Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(f.steps()->lines().size(), std::size_t(1));
    QCOMPARE(Description(f.steps()), QString::fromStdString(sheets::MathLineText(steps.front())));
    QVERIFY(heard.heard(f.steps()));
    QCOMPARE(QApplication::focusWidget(), f.answer());

    // Alt+W reveals every step, marks the problem wrong and makes its answer stand.
    QTest::keyClick(f.window.get(), Qt::Key_W, Qt::AltModifier);
    QTRY_COMPARE(f.steps()->lines().size(), steps.size());
    // The last worked line ends at the roots of the answer: "… = −7 ± 3√5".
    QVERIFY(Description(f.steps()).endsWith(TextbookAnswer(f.current().problem).mid(4)));
    // n steps joined by newlines give n − 1 newlines.
    QCOMPARE(Description(f.steps()).count(QLatin1Char('\n')), int(steps.size()) - 1);
    QCOMPARE(f.verdict()->text(), kWrong);
    QVERIFY(f.answer()->isReadOnly());
    QVERIFY(!f.button("hint")->isEnabled());
    QTest::keyClick(f.answer(), Qt::Key_Return);  // the solution's answer stands: on to (2)
    QCOMPARE(f.progress()->text(), QStringLiteral("(2/5)"));
    QVERIFY(f.steps()->lines().empty());
    QCOMPARE(f.window->round()->hintsUsed(), 1);
    // All five count as missed: problem 1 through the shown solution, the other four because they
    // were never answered.
    QCOMPARE(f.window->round()->missedProblems().size(), std::size_t(5));
}

void PracticeWindowTest::everyControlIsNamedAndTheVerdictSpoken() {
    WindowFixture f;
    f.startByKeyboard();
    QCOMPARE(Name(f.question()), QStringLiteral("問題"));
    QCOMPARE(Description(f.question()), QuestionText(f.current().problem));
    QCOMPARE(Name(f.answer()), QStringLiteral("答え"));
    QCOMPARE(Name(f.verdict()), QStringLiteral("判定"));
    QCOMPARE(Name(f.reason()), QStringLiteral("説明"));
    for (const char* insert :
         {"insertRoot", "insertPlusMinus", "insertMinus", "insertSlash", "insertComma"}) {
        // Each sign button's name ends with the same suffix; QVERIFY2 prints the object name on
        // failure.
        QVERIFY2(Name(f.button(insert)).endsWith(QStringLiteral("を入れる")), insert);
    }

    const struct {
        QString typed;
        QString verdict;
        QString reason;
    } checks[] = {{QStringLiteral("x = (3"), kUnreadable, kUnreadableBracket.reason},
                  {QStringLiteral("x = √12"), kUnfinished, kUnfinishedRoot.reason},
                  {QStringLiteral("x = 99"), kWrong, QStringLiteral("解が合っていません。")}};
    for (const auto& check : checks) {
        // A new listener for each check shows that every check announces again, not only the
        // first.
        HeardControls heard(*f.window);
        // Cleared because a mendable verdict leaves the typed text in place.
        f.answer()->clear();
        f.answerWith(check.typed);
        QVERIFY(f.verdict()->text().startsWith(check.verdict));
        QVERIFY(Description(f.verdict()).startsWith(check.verdict));
        QCOMPARE(f.reason()->text(), check.reason);
        QCOMPARE(Description(f.reason()), check.reason);
        QCOMPARE(Name(f.verdict()), QStringLiteral("判定"));
        for (QObject* label :
             {static_cast<QObject*>(f.verdict()), static_cast<QObject*>(f.reason())}) {
            QVERIFY(heard.heard(label));
        }
    }

    // The next problem's equation is described and announced anew.
    HeardControls heard(*f.window);
    // The wrong answer stands, so Return moves on to problem 2.
    QTest::keyClick(f.answer(), Qt::Key_Return);
    QCOMPARE(Description(f.question()), QuestionText(f.current().problem));
    QVERIFY(heard.heard(f.question()));
}

void PracticeWindowTest::resultOffersTheSameRoundOnlyTheMissedOrANewOne() {
    // The second draw, 31, is what the choosing screen offers after Alt+P.
    WindowFixture f({4242, 31});
    f.window->startRound({{1, 3}, 5, 4242});
    const std::vector<sheets::SheetProblem> problems = f.window->round()->allProblems();
    // Answers until the window leaves Solve, pressing Return after each check to move on; right(i)
    // picks the textbook answer or a wrong one by position.
    const auto play = [&f](std::function<bool(int)> right) {
        for (int i = 0; f.window->screen() == PracticeWindow::Screen::Solve; ++i) {
            f.answerWith(right(i) ? TextbookAnswer(f.current().problem)
                                  : QStringLiteral("x = 0.5"));
            QTest::keyClick(f.answer(), Qt::Key_Return);
        }
    };
    // Problems 0 and 3 right leaves 1, 2 and 4 missed, the list checked after Alt+M.
    play([](int i) { return i == 0 || i == 3; });
    QVERIFY(f.button("missed")->isEnabled());

    QTest::keyClick(f.window.get(), Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(f.window->screen(), PracticeWindow::Screen::Solve);
    QCOMPARE(f.window->round()->count(), 3);
    const std::size_t missed[] = {1, 2, 4};
    for (std::size_t i = 0; i < 3; ++i) {
        QVERIFY(f.window->round()->problems()[i].problem == problems[missed[i]]);
    }
    play([](int) { return true; });
    QVERIFY(!f.button("missed")->isEnabled());  // nothing left to practise again

    // Alt+A repeats the last round, which held the three missed problems, so the count stays 3.
    QTest::keyClick(f.window.get(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(f.window->screen(), PracticeWindow::Screen::Solve);
    QCOMPARE(f.window->round()->count(), 3);
    QCOMPARE(f.progress()->text(), QStringLiteral("(1/3)"));
    play([](int) { return false; });

    // Alt+P returns to choosing, which shows a fresh draw (31) and keeps the last round's kinds.
    QTest::keyClick(f.window.get(), Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(f.window->screen(), PracticeWindow::Screen::Choose);
    QCOMPARE(f.child<QSpinBox>("number")->value(), 31);
    QVERIFY(f.child<QCheckBox>("kind3")->isChecked());
}

void PracticeWindowTest::roundsAndAnswersGoToTheRecord() {
    WindowFixture f;
    f.window->startRound({{1}, 5, 4242});
    // The clock moves 42 000 ms before any answer, so the round's time is exactly 42 s.
    f.clock.now += 42'000;
    f.answerWith(QStringLiteral("x = √12"));  // mendable: recorded, not final
    f.answer()->selectAll();
    f.answerWith(TextbookAnswer(f.current().problem));
    // The first pass only presses Return on the standing correct answer; the other four are
    // answered "x = 1" and moved past, giving 1 right of 5.
    for (int i = 0; i < 5; ++i) {
        if (i > 0) {
            f.answerWith(QStringLiteral("x = 1"));
        }
        QTest::keyClick(f.answer(), Qt::Key_Return);
    }
    QCOMPARE(f.window->screen(), PracticeWindow::Screen::Result);
    QCOMPARE(f.child<QLabel>("time")->text(), QStringLiteral("時間 42秒"));

    // Exactly one round is stored, with the choice, score, time and finished flag as played.
    const std::vector<RoundSummary> rounds = f.record.rounds();
    QCOMPARE(rounds.size(), std::size_t(1));
    QCOMPARE(rounds[0].number, 4242u);
    QCOMPARE(rounds[0].kinds, std::vector<int>{1});
    QCOMPARE(rounds[0].count, 5);
    QCOMPARE(rounds[0].correct, 1);
    QCOMPARE(rounds[0].milliseconds, qint64(42'000));
    QVERIFY(rounds[0].finished);
}

QTEST_MAIN(PracticeWindowTest)
#include "practice_window_test.moc"
