/*
 * Runs the built kalvenor-sheet program as a child process with no display and checks its exit
 * status, standard error and the files it writes. Usage mistakes must give status 2, one line on
 * standard error and no file. Write failures give status 1 and leave earlier files as they were. A
 * success gives status 0. Formats are told apart by the first bytes written, and sameness of
 * sheets is judged by text output and by the cells PdfCells reads from PDFs. Each test works in
 * its own QTemporaryDir, also made the working directory, so relative -o names land there.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "pdf_reader.h"

using namespace kalvenor::test_support;

namespace {

struct Run {
    // Stays −1 when the program did not finish in time or did not exit normally; output is read in
    // both cases.
    int status = -1;
    QByteArray out;
    QString err;
};

// What a script over ssh has: no X or Wayland server, no session folder, and a platform asked
// for that cannot start.
QProcessEnvironment NoDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Asking for xcb with no DISPLAY makes any attempt to open a window fail for want of an X
    // server.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

Run RunProgram(const QString& program, const QStringList& arguments, const QString& folder) {
    QProcess process;
    process.setProcessEnvironment(NoDisplay());
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Run run;
    // The program gets 60 seconds.
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit) {
        run.status = process.exitCode();
    }
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Runs that write no file default to the system temporary folder.
Run RunSheet(const QStringList& arguments, const QString& folder = QDir::tempPath()) {
    return RunProgram(QStringLiteral(KALVENOR_SHEET_PROGRAM), arguments, folder);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so comparisons fail instead of stopping the
    // test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsOneLine(const QString& text) {
    // True only when the sole newline ends the text: "a\n" passes, while "a\nb\n" and "a" do not.
    return text.endsWith(QLatin1Char('\n')) && text.count(QLatin1Char('\n')) == 1;
}

}  // namespace

class SheetCommandTest : public QObject {
    Q_OBJECT

  private slots:
    void rejected_data();
    void rejected();
    void withoutDisplayNoArgumentsShowUsage();
    void helpAndVersion();
    void unwritableFolder();
    void failedWriteKeepsEarlierFile();
    void formats_data();
    void formats();
    void sameNumberSameSheet();
    void drawnNumberIsShown();
};

void SheetCommandTest::rejected_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("allowed");

    const QString o = QStringLiteral("-o");
    const QString pdf = QStringLiteral("sheet.pdf");
    // Most rows carry a valid -o sheet.pdf, so the named option is the only mistake.
    const auto row = [&](const char* name, QStringList arguments, const char* option,
                         const char* allowed) {
        QTest::newRow(name) << arguments << QString::fromUtf8(option) << QString::fromUtf8(allowed);
    };
    row("unknown option", {QStringLiteral("--colour"), o, pdf}, "--colour", "--help");
    row("unknown short option", {QStringLiteral("-z"), o, pdf}, "-z", "--help");
    row("kind 0", {QStringLiteral("--modes"), QStringLiteral("0"), o, pdf}, "--modes", "1 to 8");
    row("kind 9", {QStringLiteral("--modes"), QStringLiteral("1,9"), o, pdf}, "--modes", "1 to 8");
    // An empty field between commas is rejected like an out-of-range kind.
    row("kind left empty", {QStringLiteral("--modes"), QStringLiteral("6,,7"), o, pdf}, "--modes",
        "1 to 8");
    row("kind twice", {QStringLiteral("--modes"), QStringLiteral("2,2"), o, pdf}, "--modes",
        "at most once");
    row("kind in words", {QStringLiteral("--modes"), QStringLiteral("one"), o, pdf}, "--modes",
        "1 to 8");
    row("no kinds", {QStringLiteral("--modes="), o, pdf}, "--modes", "1 to 8");
    row("count 0", {QStringLiteral("--count"), QStringLiteral("0"), o, pdf}, "--count", "1 to 100");
    row("count 101", {QStringLiteral("--count"), QStringLiteral("101"), o, pdf}, "--count",
        "1 to 100");
    row("count a fraction", {QStringLiteral("--count"), QStringLiteral("2.5"), o, pdf}, "--count",
        "1 to 100");
    // The empty allowed text matches any message, so only the option's name is checked.
    row("count missing", {o, pdf, QStringLiteral("--count")}, "--count", "");
    row("number 0", {QStringLiteral("--number"), QStringLiteral("0"), o, pdf}, "--number",
        "1 to 999999");
    row("number 1000000", {QStringLiteral("--number"), QStringLiteral("1000000"), o, pdf},
        "--number", "1 to 999999");
    // The = form delivers −3 as the option's value rather than as another option.
    row("number negative", {QStringLiteral("--number=-3"), o, pdf}, "--number", "1 to 999999");
    row("format doc", {QStringLiteral("--format"), QStringLiteral("doc"), o, pdf}, "--format",
        "pdf, tex or txt");
    row("extension unknown", {o, QStringLiteral("sheet.doc")}, "-o", ".pdf, .tex or .txt");
    // "-" means standard output, which only tex and txt may use; PDF to it is refused.
    row("standard output without a format", {o, QStringLiteral("-")}, "-o", "--format tex or txt");
    row("PDF to standard output", {QStringLiteral("--format=pdf"), o, QStringLiteral("-")}, "-o",
        "file name");
    row("paper a3", {QStringLiteral("--paper"), QStringLiteral("a3"), o, pdf}, "--paper",
        "a4 or b5");
    row("no output", {QStringLiteral("--count"), QStringLiteral("5")}, "-o", "file to write");
    row("stray argument", {o, pdf, QStringLiteral("extra")}, "extra", "-o");
}

// A mistake gets one plain line naming the option and what it allows, status 2, and no file.
void SheetCommandTest::rejected() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, option);
    QFETCH(QString, allowed);
    // Each row gets a fresh empty folder, so the last check can see that nothing was written, not
    // even a partial file.
    const QTemporaryDir folder;
    const Run run = RunSheet(arguments, folder.path());
    QCOMPARE(run.status, 2);
    QVERIFY2(IsOneLine(run.err), qPrintable(run.err));
    QVERIFY2(run.err.startsWith(QLatin1String("kalvenor-sheet: ")), qPrintable(run.err));
    QVERIFY2(run.err.contains(option), qPrintable(run.err));
    QVERIFY2(run.err.contains(allowed), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// With no arguments the worksheet window opens; with no display to open it on, the usage.
void SheetCommandTest::withoutDisplayNoArgumentsShowUsage() {
    const Run run = RunSheet({});
    // The usage goes to standard error with status 2, as for any other mistake.
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(QLatin1String("Usage: ")), qPrintable(run.err));
    QVERIFY(run.err.contains(QLatin1String("--count")));
}

void SheetCommandTest::helpAndVersion() {
    const Run help = RunSheet({QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    const QString text = QString::fromUtf8(help.out);
    // Help goes to standard output; "-o," checks that the short option is listed followed by a
    // comma.
    for (const char* option : {"-o,", "--format", "--modes", "--count", "--number", "--title",
                               "--paper", "--no-answers", "--steps", "--version"}) {
        QVERIFY2(text.contains(QLatin1String(option)), option);
    }

    const Run version = RunSheet({QStringLiteral("--version")});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, QByteArray("kalvenor-sheet " KALVENOR_VERSION "\n"));
}

void SheetCommandTest::unwritableFolder() {
    const QTemporaryDir folder;
    // The parent folder does not exist, so the write fails with status 1 and the system's error
    // text for a missing path.
    const QString path = folder.filePath(QStringLiteral("no such folder/sheet.pdf"));
    const Run run =
        RunSheet({QStringLiteral("--number"), QStringLiteral("7"), QStringLiteral("-o"), path});
    QCOMPARE(run.status, 1);
    QVERIFY2(IsOneLine(run.err), qPrintable(run.err));
    QVERIFY2(run.err.contains(path), qPrintable(run.err));
    QVERIFY2(run.err.contains(QLatin1String("No such file or directory")), qPrintable(run.err));
}

// The disk fills up half way through the PDF (a file size limit of 4 KB stands in for it, with
// its signal ignored as a shell's `ulimit` user sees): the sheet written before is untouched and
// no half-written file is left beside it.
void SheetCommandTest::failedWriteKeepsEarlierFile() {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("last week's sheet");
    earlier.close();

    // bash ignores SIGXFSZ so that an oversized write fails with an error instead of killing the
    // program. ulimit -f caps files at 4 blocks of 1024 bytes. The sheet program is then exec'd as
    // $0 with the rest as "$@". A count of 100 with --steps makes the PDF big enough to hit the
    // cap.
    const Run run = RunProgram(
        QStringLiteral(BASH_PROGRAM),
        {QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\""),
         QStringLiteral(KALVENOR_SHEET_PROGRAM), QStringLiteral("--count"), QStringLiteral("100"),
         QStringLiteral("--steps"), QStringLiteral("--number"), QStringLiteral("9"),
         QStringLiteral("-o"), path},
        folder.path());
    QCOMPARE(run.status, 1);
    QVERIFY2(IsOneLine(run.err), qPrintable(run.err));
    QVERIFY2(run.err.contains(path), qPrintable(run.err));
    QCOMPARE(Contents(path), QByteArray("last week's sheet"));
    // Hidden files are listed too, so a leftover dot-named temporary file would also fail this.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("sheet.pdf")});
}

void SheetCommandTest::formats_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");  // empty: standard output
    QTest::addColumn<QByteArray>("start");

    // The text format's first line is the title followed by the number padded to six digits, so 42
    // shows as 000042.
    const QByteArray title = "２次方程式　練習プリント　No. 000042\n";
    QTest::newRow("PDF by extension") << QStringList{QStringLiteral("-o"), QStringLiteral("s.pdf")}
                                      << "s.pdf" << QByteArray("%PDF-");
    // The extension is matched regardless of case.
    QTest::newRow("PDF by extension in capitals")
        << QStringList{QStringLiteral("-o"), QStringLiteral("S.PDF")} << "S.PDF"
        << QByteArray("%PDF-");
    QTest::newRow("text by extension")
        << QStringList{QStringLiteral("-o"), QStringLiteral("s.txt")} << "s.txt" << title;
    // An explicit --format wins over the file's extension.
    QTest::newRow("format over extension")
        << QStringList{QStringLiteral("--format"), QStringLiteral("txt"), QStringLiteral("-o"),
                       QStringLiteral("s.pdf")}
        << "s.pdf" << title;
    QTest::newRow("PDF without extension")
        << QStringList{QStringLiteral("--format"), QStringLiteral("pdf"), QStringLiteral("-o"),
                       QStringLiteral("sheet")}
        << "sheet" << QByteArray("%PDF-");
    QTest::newRow("LaTeX by extension")
        << QStringList{QStringLiteral("-o"), QStringLiteral("s.tex")} << "s.tex"
        << QByteArray("\\documentclass");
    QTest::newRow("LaTeX to standard output")
        << QStringList{QStringLiteral("--format"), QStringLiteral("tex"), QStringLiteral("-o"),
                       QStringLiteral("-")}
        << "" << QByteArray("\\documentclass");
    QTest::newRow("text to standard output")
        << QStringList{QStringLiteral("--format"), QStringLiteral("txt"), QStringLiteral("-o"),
                       QStringLiteral("-")}
        << "" << title;
}

void SheetCommandTest::formats() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QByteArray, start);
    const QTemporaryDir folder;
    // Fixing --number 42 makes every text form start with the same title line.
    const Run run = RunSheet(
        QStringList{QStringLiteral("--number"), QStringLiteral("42")} + arguments, folder.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    // An empty file name means the sheet went to standard output.
    const QByteArray written = file.isEmpty() ? run.out : Contents(folder.filePath(file));
    // On failure the first 80 bytes written are shown.
    QVERIFY2(written.startsWith(start), written.left(80).constData());
}

// The same number and options make the same sheet, in text and in the PDF's text; another
// number makes another.
void SheetCommandTest::sameNumberSameSheet() {
    const QTemporaryDir folder;
    // Returns the written sheet, or empty bytes if the run failed.
    const auto make = [&](const QString& number, const QString& file) {
        const Run run = RunSheet(
            {QStringLiteral("--number"), number, QStringLiteral("--modes"),
             QStringLiteral("4,1,3,2"), QStringLiteral("--steps"), QStringLiteral("-o"), file},
            folder.path());
        return run.status == 0
                   ? (file == QLatin1String("-") ? run.out : Contents(folder.filePath(file)))
                   : QByteArray();
    };
    const QByteArray text = make(QStringLiteral("4242"), QStringLiteral("a.txt"));
    QVERIFY(!text.isEmpty());
    QCOMPARE(make(QStringLiteral("4242"), QStringLiteral("b.txt")), text);
    // Number 4243 must give a different text sheet.
    QVERIFY(make(QStringLiteral("4243"), QStringLiteral("c.txt")) != text);

    QVERIFY(!make(QStringLiteral("4242"), QStringLiteral("a.pdf")).isEmpty());
    QVERIFY(!make(QStringLiteral("4242"), QStringLiteral("b.pdf")).isEmpty());
    // The PDFs are compared by the cells PdfCells reads out of them, not byte for byte.
    const QStringList first = PdfCells(folder.filePath(QStringLiteral("a.pdf")));
    QVERIFY(!first.isEmpty());
    QCOMPARE(PdfCells(folder.filePath(QStringLiteral("b.pdf"))), first);
}

// Without a number one is drawn, told on standard error and printed on the sheet.
void SheetCommandTest::drawnNumberIsShown() {
    // No --number is given, so one is drawn.
    const Run run = RunSheet({QStringLiteral("-o"), QStringLiteral("-"), QStringLiteral("--format"),
                              QStringLiteral("txt")});
    QCOMPARE(run.status, 0);
    QVERIFY2(IsOneLine(run.err), qPrintable(run.err));
    const QRegularExpressionMatch told =
        QRegularExpression(QStringLiteral("^kalvenor-sheet: (No\\. \\d{6})\n$")).match(run.err);
    QVERIFY2(told.hasMatch(), qPrintable(run.err));
    const QString firstLine = QString::fromUtf8(run.out).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(firstLine.endsWith(told.captured(1)), qPrintable(firstLine));
}

// The test itself opens no window, so it needs no GUI application.
QTEST_GUILESS_MAIN(SheetCommandTest)
#include "sheet_command_test.moc"
