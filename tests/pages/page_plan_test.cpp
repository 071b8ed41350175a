#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

#include "kinds.h"
#include "latex_writer.h"
#include "page_plan.h"
#include "pdf_output.h"
#include "pdf_reader.h"
#include "sheet_layout.h"
#include "sheet_options.h"

Q_DECLARE_METATYPE(kalvenor::sheets::Paper)

using namespace kalvenor;
using namespace kalvenor::test_support;

namespace {

// The title of a teacher's test as typed, 37 characters: wider than any paper at the title's size.
const char kLongTitle[] = "３年２組　２次方程式　解の公式の練習　第３回　小テスト（制限時間20分）";

struct Word {
    QRectF box;
    QString text;
};
using Page = std::vector<Word>;

// Every word of a PDF with its box in points from the page's top left, page by page.
std::vector<Page> PdfWords(const QString& pdf) {
    const QString xml =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<Page> pages;
    QXmlStreamReader reader(xml);
    const auto number = [&](const char* name) {
        return reader.attributes().value(QLatin1String(name)).toDouble();
    };
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == QLatin1String("page")) {
            pages.emplace_back();
        } else if (reader.name() == QLatin1String("word") && !pages.empty()) {
            const QRectF box(QPointF(number("xMin"), number("yMin")),
                             QPointF(number("xMax"), number("yMax")));
            pages.back().push_back({box, reader.readElementText()});
        }
    }
    return pages;
}

// The problem numbers "(n)" a reader finds on each page, in number order.
QList<QStringList> LabelsByPage(const std::vector<Page>& pages) {
    static const QRegularExpression label(QStringLiteral("^\\(\\d+\\)$"));
    QList<QStringList> labels;
    for (const Page& page : pages) {
        QStringList found;
        for (const Word& word : page) {
            if (label.match(word.text).hasMatch()) {
                found += word.text;
            }
        }
        std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
            return a.mid(1).chopped(1).toInt() < b.mid(1).chopped(1).toInt();
        });
        labels += found;
    }
    return labels;
}

QString WriteQtPdf(const QTemporaryDir& folder, const sheets::Sheet& sheet) {
    const QString path = folder.filePath(QStringLiteral("painted.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !pages::WriteSheetPdf(sheet, file)) {
        return {};
    }
    return path;
}

// The LaTeX the program writes for the sheet, compiled with lualatex; the PDF's path, or nothing.
QString WriteLatexPdf(const QTemporaryDir& folder, const sheets::Sheet& sheet) {
    QFile tex(folder.filePath(QStringLiteral("sheet.tex")));
    if (!tex.open(QIODevice::WriteOnly)) {
        return {};
    }
    tex.write(QByteArray::fromStdString(sheets::SheetLatex(sheet, pages::PlanSheet(sheet))));
    tex.close();
    QProcess lualatex;
    lualatex.setWorkingDirectory(folder.path());
    lualatex.start(QStringLiteral(KALVENOR_LUALATEX),
                   {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
                    QStringLiteral("sheet.tex")});
    if (!lualatex.waitForFinished(240000) || lualatex.exitCode() != 0) {
        return {};
    }
    return folder.filePath(QStringLiteral("sheet.pdf"));
}

QString Describe(const Word& word, std::size_t page) {
    return QStringLiteral("page %1: '%2' at %3,%4–%5,%6")
        .arg(page + 1)
        .arg(word.text)
        .arg(word.box.left())
        .arg(word.box.top())
        .arg(word.box.right())
        .arg(word.box.bottom());
}

// Where pdftotext's boxes may stand past the exact edges: its figures are rounded, and its
// boxes reach up and down by the face's whole ascent and descent, well past the ink of a raised
// square's "²" set in a larger face.
constexpr qreal kSlack = 0.5;
constexpr qreal kFaceSlack = 4;

bool Within(qreal low, qreal value, qreal high, qreal slack = kSlack) {
    return value >= low - slack && value <= high + slack;
}

}  // namespace

class PagePlanTest : public QObject {
    Q_OBJECT

  private slots:
    void pdfAndLatexHaveTheSamePages_data();
    void pdfAndLatexHaveTheSamePages();
    void nothingLeavesItsColumnOrPage_data();
    void nothingLeavesItsColumnOrPage();
    void widerPapersTakeMoreColumns();
};

void PagePlanTest::pdfAndLatexHaveTheSamePages_data() {
    QTest::addColumn<sheets::SheetOptions>("options");
    struct Golden {
        const char* name;
        std::uint32_t number;
        std::vector<int> kinds;
        int count;
        bool answers;
        bool steps;
        const char* title;
    };
    // The golden sheets' options (tests/sheets/golden_test.cpp), and the long title.
    const Golden goldens[] = {
        {"004242", 4242, {1}, 20, true, false, ""},
        {"004242 without answers", 4242, {1}, 20, false, false, ""},
        {"000001", 1, {1, 2, 3, 4}, 8, true, true, ""},
        {"999999", 999999, {4, 2}, 5, true, true, "夏休みの宿題"},
        {"123456", 123456, {3}, 6, false, false, ""},
        {"000047", 47, {1, 3, 2}, 12, true, true, ""},
        {"long title, 100", 4242, {1, 2, 3, 4}, 100, true, true, kLongTitle},
    };
    for (const sheets::PaperInfo& paper : sheets::kPapers) {
        for (const Golden& golden : goldens) {
            sheets::SheetOptions options;
            options.number = golden.number;
            options.kinds = golden.kinds;
            options.count = golden.count;
            options.answers = golden.answers;
            options.steps = golden.steps;
            options.title = golden.title;
            options.paper = paper.paper;
            QTest::addRow("%s, %s", golden.name, paper.label) << options;
        }
    }
}

// The PDF the program paints and its LaTeX compiled by lualatex: as many pages, each with the
// same problems or answers, and nothing of the LaTeX past the paper's side margins, the long
// title included.
void PagePlanTest::pdfAndLatexHaveTheSamePages() {
    QFETCH(sheets::SheetOptions, options);
    const sheets::Sheet sheet = sheets::MakeSheet(options);
    const QTemporaryDir folder;
    const QString painted = WriteQtPdf(folder, sheet);
    QVERIFY(!painted.isEmpty());
    const QString compiled = WriteLatexPdf(folder, sheet);
    QVERIFY2(!compiled.isEmpty(), "lualatex failed");

    const std::vector<Page> latexPages = PdfWords(compiled);
    const QList<QStringList> latexLabels = LabelsByPage(latexPages);
    const QList<QStringList> paintedLabels = LabelsByPage(PdfWords(painted));
    QCOMPARE(latexLabels, paintedLabels);
    QCOMPARE(static_cast<std::size_t>(paintedLabels.size()), pages::PlanSheet(sheet).pages.size());

    const sheets::PagePlan plan = pages::PlanSheet(sheet);
    for (std::size_t page = 0; page < latexPages.size(); ++page) {
        for (const Word& word : latexPages[page]) {
            QVERIFY2(Within(plan.left, word.box.left(), plan.left + plan.textWidth) &&
                         Within(plan.left, word.box.right(), plan.left + plan.textWidth),
                     qPrintable(Describe(word, page)));
        }
    }
}

void PagePlanTest::nothingLeavesItsColumnOrPage_data() {
    QTest::addColumn<sheets::SheetOptions>("options");
    for (const sheets::PaperInfo& paper : sheets::kPapers) {
        for (const sheets::Kind& kind : sheets::Kinds()) {
            for (const int count : {1, 100}) {
                for (const bool steps : {false, true}) {
                    QTest::addRow("%s, kind %d, %d, %s", paper.label, kind.number, count,
                                  steps ? "steps" : "answers")
                        << SheetOptionsFor({kind.number}, count, paper.paper, true, steps,
                                           kLongTitle);
                }
            }
        }
    }
}

// Every word of the painted PDF stays inside the page's margins, above the footer's space but
// for the footer, and a problem's or an answer's words inside the column the plan gives it.
void PagePlanTest::nothingLeavesItsColumnOrPage() {
    QFETCH(sheets::SheetOptions, options);
    const sheets::Sheet sheet = sheets::MakeSheet(options);
    const sheets::PagePlan plan = pages::PlanSheet(sheet);
    const QTemporaryDir folder;
    const QString pdf = WriteQtPdf(folder, sheet);
    QVERIFY(!pdf.isEmpty());
    const std::vector<Page> words = PdfWords(pdf);
    QCOMPARE(words.size(), plan.pages.size());

    const QString number = QString::fromStdString(sheets::SheetNumberText(options.number));
    for (std::size_t page = 0; page < words.size(); ++page) {
        const sheets::PlanPage& planned = plan.pages[page];
        for (const Word& word : words[page]) {
            const bool footer = word.box.top() > plan.bottom;
            QVERIFY2(Within(plan.left, word.box.left(), plan.left + plan.textWidth) &&
                         Within(plan.left, word.box.right(), plan.left + plan.textWidth) &&
                         Within(plan.top, word.box.top(), plan.height, kFaceSlack) &&
                         Within(0, word.box.bottom(), footer ? plan.height - 14 : plan.bottom,
                                kFaceSlack),
                     qPrintable(Describe(word, page)));
            if (footer) {
                QVERIFY2(number.contains(word.text) || word.text.contains(QLatin1Char('/')),
                         qPrintable(Describe(word, page)));
            }
            // The entry whose column the word starts in, on the word's lines.
            for (const sheets::PlanSlot& slot : planned.entries) {
                const bool inSlot = word.box.center().y() > slot.top &&
                                    word.box.center().y() < slot.top + slot.height &&
                                    Within(slot.left, word.box.left(), slot.left + slot.width);
                if (inSlot) {
                    QVERIFY2(Within(slot.left, word.box.right(), slot.left + slot.width),
                             qPrintable(Describe(word, page) + QStringLiteral(" past its column")));
                }
            }
        }
    }
}

// B4 and A3 use their width: more columns, each no narrower than B5's, and so fewer pages.
void PagePlanTest::widerPapersTakeMoreColumns() {
    const auto plan = [](sheets::Paper paper) {
        return pages::PlanSheet(
            sheets::MakeSheet(SheetOptionsFor({1, 2, 3, 4}, 100, paper, true, true)));
    };
    const sheets::PagePlan a4 = plan(sheets::Paper::A4);
    const sheets::PagePlan b5 = plan(sheets::Paper::B5);
    const sheets::PagePlan b4 = plan(sheets::Paper::B4);
    const sheets::PagePlan a3 = plan(sheets::Paper::A3);
    QCOMPARE(a4.columns, 2);
    QCOMPARE(b5.columns, 2);
    QCOMPARE(b4.columns, 3);
    QCOMPARE(a3.columns, 3);
    QVERIFY(b4.columnWidth >= b5.columnWidth - 5);
    QVERIFY(b4.pages.size() < b5.pages.size());
    QVERIFY(a3.pages.size() < a4.pages.size());
    // The problems of a B4 page run down all three columns.
    std::vector<double> lefts;
    for (const sheets::PlanSlot& slot : b4.pages.front().entries) {
        if (std::ranges::find(lefts, slot.left) == lefts.end()) {
            lefts.push_back(slot.left);
        }
    }
    QCOMPARE(lefts.size(), std::size_t(3));
}

QTEST_MAIN(PagePlanTest)
#include "page_plan_test.moc"
