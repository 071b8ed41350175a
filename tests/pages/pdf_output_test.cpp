#include "pdf_output.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "pdf_reader.h"
#include "sheet_layout.h"
#include "sheet_options.h"
#include "text_writer.h"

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

// The page sets a radical's bar over its radicand where plain text needs brackets: "√(3² + 11)"
// on paper reads "√3² + 11".
QString WithoutRadicalBrackets(QString line) {
    const QString open = QStringLiteral("√(");
    for (qsizetype at = line.indexOf(open); at >= 0; at = line.indexOf(open, at)) {
        int depth = 0;
        for (qsizetype i = at + 1; i < line.size(); ++i) {
            depth += line[i] == QLatin1Char('(') ? 1 : line[i] == QLatin1Char(')') ? -1 : 0;
            if (depth == 0) {
                line.remove(i, 1);
                break;
            }
        }
        line.remove(at + 1, 1);
        ++at;
    }
    return line;
}

// The sheet's numbered problems, answers and worked lines, from the plain-text writer.
QStringList SheetLines(const sheets::Sheet& sheet) {
    QStringList lines = QString::fromStdString(sheets::SheetText(sheet)).split(QLatin1Char('\n'));
    lines = lines.mid(2);  // the title and the instruction
    lines.removeAll(QString::fromUtf8(sheets::kAnswerHeading));
    lines.removeAll(QString());
    for (QString& line : lines) {
        line = WithoutRadicalBrackets(line.trimmed());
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
void PdfOutputTest::textComesBack() {
    QFETCH(sheets::SheetOptions, options);
    const sheets::Sheet sheet = sheets::MakeSheet(options);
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
