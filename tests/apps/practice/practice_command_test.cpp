/*
 * Tests kalvenor-practice's command line in two ways. In process, argument lists go to
 * ParsePracticeArguments, and a PracticeWindow round is started from the result. Out of process,
 * the built program runs with no display. The parsed RoundChoice is compared with the expected
 * kinds, count and number. The started round is checked against sheets::MakeSheet given the same
 * options, so a round and the worksheet of that number start on the same question. The program
 * runs check the exit status: 0 for --help and --version, 2 with one stderr line for a bad
 * argument, and 1 when a round is asked for without a display.
 */
#include <QApplication>
#include <QProcess>
#include <QTest>

#include "kinds.h"
#include "practice_record.h"
#include "practice_request.h"
#include "practice_window.h"
#include "scripted_units.h"
#include "text_writer.h"

using namespace kalvenor;

// Lets RoundChoice serve as a QTest data column fetched with QFETCH.
Q_DECLARE_METATYPE(kalvenor::RoundChoice)

namespace {

struct Run {
    // Left at −1 when the run timed out.
    int status = -1;
    QString out;
    QString err;
};

// The program as a shell over ssh starts it: no display of any kind.
Run RunProgram(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these gone, Qt has nothing to open a window on, not even an offscreen platform.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QLatin1String(name));
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KALVENOR_PRACTICE_PROGRAM), arguments);
    // After 20 seconds the program is killed, and an empty Run is returned that fails any status
    // check.
    if (!process.waitForFinished(20'000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The parser takes a full argument list with the program name first. An empty line gives the name
// alone, since splitting "" would add an empty argument. Words are split on single spaces, with no
// quoting.
QStringList Arguments(const QString& line) {
    QStringList arguments{QStringLiteral("kalvenor-practice")};
    if (!line.isEmpty()) {
        arguments += line.split(QLatin1Char(' '));
    }
    return arguments;
}

}  // namespace

class PracticeCommandTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before all tests and gives the in-process application the program's name.
    void initTestCase() {
        QCoreApplication::setApplicationName(QStringLiteral("kalvenor-practice"));
    }
    void roundsAsked_data();
    void roundsAsked();
    void theAskedRoundStartsAtOnce();
    void mistakesEndInOneLineAndStatus2_data();
    void mistakesEndInOneLineAndStatus2();
    void helpNamesEveryOptionAndKind();
    void versionIsTheProjects();
    void withoutADisplayARoundSaysSo();
};

void PracticeCommandTest::roundsAsked_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("round");
    QTest::addColumn<RoundChoice>("choice");
    QTest::addColumn<bool>("numberGiven");
    // RoundChoice is {kinds, count, number}. Kinds keep their given order, so "2,1" stays {2, 1}.
    QTest::newRow("nothing: the choosing screen") << QString() << false << RoundChoice{} << false;
    QTest::newRow("all three") << QStringLiteral("--number 4242 --modes 2,1 --count 6") << true
                               << RoundChoice{{2, 1}, 6, 4242} << true;
    QTest::newRow("= form, every kind") << QStringLiteral("--number=7 --modes=1,2,3,4 --count=50")
                                        << true << RoundChoice{{1, 2, 3, 4}, 50, 7} << true;
    // Without --number the choice holds 1 and numberGiven is false. Without --modes the kind is 1,
    // and without --count the count is 10.
    QTest::newRow("count alone: kind 1, a number to draw")
        << QStringLiteral("--count 5") << true << RoundChoice{{1}, 5, 1} << false;
    QTest::newRow("number alone: ten problems of kind 1")
        << QStringLiteral("--number 999999") << true << RoundChoice{{1}, 10, 999999} << true;
}

void PracticeCommandTest::roundsAsked() {
    QFETCH(QString, line);
    QFETCH(bool, round);
    QFETCH(RoundChoice, choice);
    QFETCH(bool, numberGiven);
    const ParsedPracticeArguments parsed = ParsePracticeArguments(Arguments(line));
    // Every row is valid, so a request must come back; the round and numberGiven are compared only
    // when a round is expected.
    QVERIFY(parsed.request);
    QCOMPARE(parsed.request->round.has_value(), round);
    if (round) {
        QCOMPARE(*parsed.request->round, choice);
        QCOMPARE(parsed.request->numberGiven, numberGiven);
    }
}

// What main does with a round asked for: the window opens on its first problem, the same as the
// worksheet's of that number.
void PracticeCommandTest::theAskedRoundStartsAtOnce() {
    const ParsedPracticeArguments parsed =
        ParsePracticeArguments(Arguments(QStringLiteral("--number 4242 --modes 3,2 --count 7")));
    QVERIFY(parsed.request && parsed.request->round);
    PracticeRecord record(QString{});
    ScriptedUnits numbers({0.5});
    PracticeWindow window(&record, numbers);
    window.startRound(*parsed.request->round);

    // The worksheet built with the same kinds, count and number must open on the same first
    // question, read through the question widget's accessible description.
    sheets::SheetOptions options;
    options.kinds = {3, 2};
    options.count = 7;
    options.number = 4242;
    const sheets::Sheet sheet = sheets::MakeSheet(options);
    QCOMPARE(window.screen(), PracticeWindow::Screen::Solve);
    QCOMPARE(window.round()->count(), 7);
    QCOMPARE(window.findChild<QWidget*>(QStringLiteral("question"))->accessibleDescription(),
             QString::fromStdString(sheets::MathLineText(sheet.problems.front().question)));
}

void PracticeCommandTest::mistakesEndInOneLineAndStatus2_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("option");
    // The count must lie between 5 and 50, so 4 and 51 both fail.
    QTest::newRow("count below 5") << QStringLiteral("--count 4") << QStringLiteral("--count");
    QTest::newRow("count above 50") << QStringLiteral("--count 51") << QStringLiteral("--count");
    QTest::newRow("count not a number")
        << QStringLiteral("--count ten") << QStringLiteral("--count");
    QTest::newRow("no kind 0") << QStringLiteral("--modes 0") << QStringLiteral("--modes");
    QTest::newRow("a kind twice") << QStringLiteral("--modes 1,1") << QStringLiteral("--modes");
    // One past the last kind in the table.
    QTest::newRow("kind past the table")
        << QStringLiteral("--modes %1").arg(int(sheets::Kinds().size()) + 1)
        << QStringLiteral("--modes");
    QTest::newRow("empty kinds") << QStringLiteral("--modes=") << QStringLiteral("--modes");
    QTest::newRow("number 0") << QStringLiteral("--number 0") << QStringLiteral("--number");
    // A number has at most six digits, so 1000000 is one too many.
    QTest::newRow("number of seven digits")
        << QStringLiteral("--number 1000000") << QStringLiteral("--number");
    QTest::newRow("unknown option") << QStringLiteral("--paper a4") << QStringLiteral("--paper");
    QTest::newRow("a stray argument") << QStringLiteral("4242") << QStringLiteral("4242");
    // A missing value at the end is reported under "arguments", not under the option's name.
    QTest::newRow("value missing") << QStringLiteral("--count") << QStringLiteral("arguments");
}

void PracticeCommandTest::mistakesEndInOneLineAndStatus2() {
    QFETCH(QString, line);
    QFETCH(QString, option);
    // There is no program name here, because RunProgram passes these words as the arguments
    // themselves.
    const Run run = RunProgram(line.split(QLatin1Char(' ')));
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    // Exactly one line on standard error, starting with the program name and the offending word,
    // and nothing on standard output.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("kalvenor-practice: %1: ").arg(option)),
             qPrintable(run.err));
}

void PracticeCommandTest::helpNamesEveryOptionAndKind() {
    const Run run = RunProgram({QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    for (const char* option : {"--number", "--modes", "--count", "--version"}) {
        QVERIFY2(run.out.contains(QLatin1String(option)), option);
    }
    // The help must state the allowed count range and every kind's caption from the table.
    QVERIFY(run.out.contains(QStringLiteral("5 to 50")));
    for (const sheets::Kind& kind : sheets::Kinds()) {
        QVERIFY(run.out.contains(QString::fromUtf8(kind.caption)));
    }
}

void PracticeCommandTest::versionIsTheProjects() {
    const Run run = RunProgram({QStringLiteral("--version")});
    QCOMPARE(run.status, 0);
    // Exactly the program name, the project's version and a newline.
    QCOMPARE(run.out, QStringLiteral("kalvenor-practice " KALVENOR_VERSION "\n"));
}

void PracticeCommandTest::withoutADisplayARoundSaysSo() {
    // A number alone asks for a round, which needs a window, so without a display the program
    // exits with 1.
    const Run run = RunProgram({QStringLiteral("--number"), QStringLiteral("4242")});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("kalvenor-practice: no display")),
             qPrintable(run.err));
}

// QTEST_MAIN sets up the full application object that PracticeWindow's widgets need.
QTEST_MAIN(PracticeCommandTest)
#include "practice_command_test.moc"
