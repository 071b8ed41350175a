#include "pdf_output.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <vector>

#include "fraction_sheet.h"
#include "pdf_reader.h"
#include "sheet_layout.h"
#include "sheet_options.h"
#include "text_writer.h"

Q_DECLARE_METATYPE(kalvenor::sheets::Paper)

using namespace kalvenor;
using namespace kalvenor::test_support;

namespace {

QString WritePdf(const QTemporaryDir& folder, const sheets::Sheet& sheet) {
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !pages::WriteSheetPdf(sheet, file)) {
        return {};
    }
    return path;
}

// A line as a reader extracts it from the page: as the plain-text writer has it, except that a
// radical's bar stands where plain text needs brackets, "√(3² + 11)" on paper reading "√3² + 11".
// A fraction reads whole as the plain text writes it, brackets and all: "(−5 ± √(5² − 4 × 2 ×
// 1))/(2 × 2)".
QString PageText(const sheets::MathLine& line) {
    QString text;
    for (const sheets::MathPiece& piece : line) {
        text += piece.kind == sheets::MathPiece::Kind::Radical
                    ? QStringLiteral("√") + PageText(piece.radicand)
                    : QString::fromStdString(sheets::MathLineText({piece}));
    }
    return text;
}

// The sheet's numbered problems, answers and worked lines.
QStringList SheetLines(const sheets::Sheet& sheet) {
    QStringList lines;
    const auto label = [](std::size_t i) {
        return QString::fromStdString(sheets::ProblemLabel(i)) + QLatin1Char(' ');
    };
    for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
        lines += label(i) + PageText(sheet.problems[i].question);
    }
    for (std::size_t i = 0; sheet.options.answers && i < sheet.problems.size(); ++i) {
        lines += label(i) + PageText(sheet.problems[i].answer);
        for (const sheets::MathLine& step :
             sheet.options.steps ? sheet.problems[i].steps : std::vector<sheets::MathLine>{}) {
            lines += PageText(step);
        }
    }
    return lines;
}

// Takes every copy of `cell` out of `cells`; how many there were.
qsizetype TakeAll(QStringList& cells, const QString& cell) {
    return cells.removeAll(cell);
}

bool IsJapaneseOnly(const QString& cell) {
    return std::none_of(cell.begin(), cell.end(), [](QChar c) { return c.unicode() < 0x7f; });
}

QStringList Words(const char* text) {
    return QString::fromUtf8(text).split(QRegularExpression(QStringLiteral("[\\s　]+")),
                                         Qt::SkipEmptyParts);
}

}  // namespace

class PdfOutputTest : public QObject {
    Q_OBJECT

  private slots:
    void textComesBack_data();
    void textComesBack();
    void fractionsComeBack_data();
    void fractionsComeBack();
    void facesEmbeddedAsSubsets();
    void paperAndPages_data();
    void paperAndPages();
};

void PdfOutputTest::textComesBack_data() {
    QTest::addColumn<sheets::SheetOptions>("options");
    using sheets::Paper;
    QTest::newRow("20 of kind 1") << SheetOptionsFor({1}, 20, Paper::A4, true, false);
    QTest::newRow("all kinds with steps")
        << SheetOptionsFor({1, 2, 3, 4}, 24, Paper::A4, true, true);
    QTest::newRow("100 on B5 with steps")
        << SheetOptionsFor({4, 2, 3, 1}, 100, Paper::B5, true, true);
    QTest::newRow("no answers") << SheetOptionsFor({2, 3}, 12, Paper::A4, false, false);
    QTest::newRow("own title") << SheetOptionsFor({4}, 5, Paper::B5, true, false, "期末テスト対策");
}

// A reader that extracts the PDF's text gets every problem, answer and worked line back, each
// with its number, and the sheet's furniture.
void CheckTextComesBack(const sheets::Sheet& sheet) {
    const sheets::SheetOptions& options = sheet.options;
    const QTemporaryDir folder;
    const QString pdf = WritePdf(folder, sheet);
    QVERIFY(!pdf.isEmpty());
    QStringList cells = PdfCells(pdf);
    QVERIFY(!cells.isEmpty());

    // The furniture: title, name line, score box, instruction and the answers' heading, which
    // pdftotext may cut into words anywhere, then every page's footer.
    QString japanese;
    for (const QString& cell : cells) {
        if (IsJapaneseOnly(cell)) {
            japanese += cell;
        }
    }
    cells.erase(std::remove_if(cells.begin(), cells.end(), IsJapaneseOnly), cells.end());
    QStringList furniture = Words(sheets::SheetTitle(options).c_str());
    furniture += Words(sheets::kNameLine);
    furniture += Words(sheets::kScoreBox);
    furniture += QString::fromUtf8(sheets::kInstruction);
    for (const QString& words : furniture) {
        QVERIFY2(japanese.contains(words), qPrintable(words));
    }
    QCOMPARE(japanese.contains(QString::fromUtf8(sheets::kAnswerHeading)), options.answers);
    const int pageCount = static_cast<int>(pages::LayOutSheet(sheet).pages.size());
    QCOMPARE(TakeAll(cells, QStringLiteral("No. 004242")), pageCount);
    for (int page = 1; page <= pageCount; ++page) {
        QCOMPARE(TakeAll(cells, QStringLiteral("%1/%2").arg(page).arg(pageCount)), 1);
    }

    QStringList expected = SheetLines(sheet);
    std::sort(cells.begin(), cells.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(cells, expected);
}

void PdfOutputTest::textComesBack() {
    QFETCH(sheets::SheetOptions, options);
    CheckTextComesBack(sheets::MakeSheet(options));
}

void PdfOutputTest::fractionsComeBack_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<sheets::Paper>("paper");
    QTest::newRow("4 on A4") << 4 << sheets::Paper::A4;
    QTest::newRow("30 on B5") << 30 << sheets::Paper::B5;
}

// Stacked on the page, a fraction still reads back on its line as "(−5 ± √17)/4", "±√6/3",
// "−3/2, 1", never as a numerator and a denominator on lines of their own.
void PdfOutputTest::fractionsComeBack() {
    QFETCH(int, count);
    QFETCH(sheets::Paper, paper);
    const sheets::Sheet sheet = FractionSheet(count, paper);
    CheckTextComesBack(sheet);
    if (QTest::currentTestFailed()) {
        return;
    }
    // The lines above, spelled out, so that the check does not rest on PageText alone.
    const QTemporaryDir folder;
    const QStringList cells = PdfCells(WritePdf(folder, sheet));
    for (const char* line :
         {"(1) x = (−5 ± √17)/4", "x = (−5 ± √(5² − 4 × 2 × 1))/(2 × 2) = (−5 ± √17)/4",
          "(2) x = ±√6/3", "x² = 2/3", "x = ±√2/√3", "(3) x = −3/2, 1", "(4) x = −2 ± √3",
          "x = −2 ± √2² − 1"}) {
        QVERIFY2(cells.contains(QString::fromUtf8(line)), line);
    }
}

// Every face is in the file, so the sheet prints the same anywhere; only the glyphs used are,
// so a Japanese face of several megabytes costs kilobytes.
void PdfOutputTest::facesEmbeddedAsSubsets() {
    const sheets::Sheet sheet =
        sheets::MakeSheet(SheetOptionsFor({1, 2, 3, 4}, 100, sheets::Paper::A4, true, true));
    const QTemporaryDir folder;
    const QString pdf = WritePdf(folder, sheet);
    QVERIFY(!pdf.isEmpty());

    const QStringList report = Poppler(QStringLiteral("pdffonts"), {pdf})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                   .mid(2);  // the heading and its rule
    QVERIFY(!report.isEmpty());
    bool japanese = false;
    for (const QString& line : report) {
        // name, type words, encoding, then emb sub uni as yes/no and the object's number
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(fields.size() >= 6 && fields[fields.size() - 5] == QLatin1String("yes"),
                 qPrintable(QStringLiteral("not embedded: ") + line));
        QVERIFY2(fields[fields.size() - 3] == QLatin1String("yes"),
                 qPrintable(QStringLiteral("no map back to text: ") + line));
        japanese = japanese || line.contains(QLatin1String("Gothic")) ||
                   line.contains(QLatin1String("CJK"));
    }
    QVERIFY2(japanese, "no Japanese face among the fonts");
    QVERIFY2(QFileInfo(pdf).size() < 300 * 1024, "faces embedded whole, not as subsets");
}

void PdfOutputTest::paperAndPages_data() {
    QTest::addColumn<sheets::SheetOptions>("options");
    QTest::addColumn<QString>("size");
    using sheets::Paper;
    QTest::newRow("A4") << SheetOptionsFor({1}, 20, Paper::A4, true, false) << "595 x 842 pts (A4)";
    QTest::newRow("B5 with steps")
        << SheetOptionsFor({1, 2, 3, 4}, 60, Paper::B5, true, true) << "516 x 729 pts";
}

void PdfOutputTest::paperAndPages() {
    QFETCH(sheets::SheetOptions, options);
    QFETCH(QString, size);
    const sheets::Sheet sheet = sheets::MakeSheet(options);
    const QTemporaryDir folder;
    const QString pdf = WritePdf(folder, sheet);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(PdfInfo(pdf, QStringLiteral("Page size")), size);
    QCOMPARE(PdfInfo(pdf, QStringLiteral("Pages")).toInt(),
             static_cast<int>(pages::LayOutSheet(sheet).pages.size()));
}

QTEST_MAIN(PdfOutputTest)
#include "pdf_output_test.moc"
