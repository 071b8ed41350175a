#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "pdf_output.h"
#include "pdf_reader.h"
#include "sheet_window_fixture.h"

using namespace kalvenor;
using namespace kalvenor::test_support;

namespace {

// The private print system the test runs: a CUPS daemon with one cups-pdf queue, the default.
QString PrintSystemFolder() {
    static QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("kalvenor-cups-XXXXXX")));
    return folder.path();
}

bool RunQueueScript(const QString& command) {
    return QProcess::execute(QStringLiteral("bash"), {QStringLiteral(KALVENOR_CUPS_QUEUE_SCRIPT),
                                                      command, PrintSystemFolder()}) == 0;
}

// A job is finished when the queue holds nothing that is not completed.
bool QueueIsEmpty() {
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o")});
    return lpstat.waitForFinished(10000) && lpstat.exitCode() == 0 &&
           lpstat.readAllStandardOutput().trimmed().isEmpty();
}

QStringList PrintedPdfs() {
    return QDir(PrintSystemFolder() + QStringLiteral("/out"))
        .entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

// A page as a reader sees it, in grey at a resolution where one pixel is about a point.
QImage PageImage(const QString& pdf, int page) {
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
                       QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-f"),
                       number, QStringLiteral("-l"), number, pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

int InkedPixels(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        inked +=
            int(std::count_if(line, line + image.width(), [](uchar grey) { return grey < 128; }));
    }
    return inked;
}

// The grey of each 3 × 3 block of pixels. Ghostscript sets the printed glyphs a shade lighter
// and thinner than Qt does; at this coarseness that evens out, while a different digit or line
// still shows.
std::vector<int> Blocks(const QImage& image) {
    constexpr int kBlock = 3;
    std::vector<int> blocks;
    for (int top = 0; top + kBlock <= image.height(); top += kBlock) {
        for (int left = 0; left + kBlock <= image.width(); left += kBlock) {
            int sum = 0;
            for (int y = top; y < top + kBlock; ++y) {
                const uchar* line = image.constScanLine(y);
                sum = std::accumulate(line + left, line + left + kBlock, sum);
            }
            blocks.push_back(sum / (kBlock * kBlock));
        }
    }
    return blocks;
}

// How many blocks of two pages of the same size differ by more than a quarter of the grey range.
int DifferingBlocks(const QImage& a, const QImage& b) {
    const std::vector<int> blocksA = Blocks(a);
    const std::vector<int> blocksB = Blocks(b);
    int differing = 0;
    for (std::size_t i = 0; i < blocksA.size(); ++i) {
        differing += std::abs(blocksA[i] - blocksB[i]) > 64 ? 1 : 0;
    }
    return differing;
}

// More differing blocks than this and the pages do not show the same sheet. Measured on A4 at
// 72 dpi: a printed page differs from its PDF in a few dozen blocks, a sheet with another number
// in several hundred.
constexpr int kSamePageLimit = 150;

QString WritePdf(const sheets::Sheet& sheet, const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && pages::WriteSheetPdf(sheet, file) ? path : QString();
}

}  // namespace

class SheetPrintTest : public QObject {
    Q_OBJECT

  public:
    explicit SheetPrintTest(bool queueRunning) : queueRunning_(queueRunning) {}

  private slots:
    void init() {
        if (!queueRunning_) {
            QSKIP("No private CUPS daemon: it runs the cups-pdf backend as root only");
        }
    }
    void printDialogOffersTheSystemsPrinter();
    void printedPagesShowTheSheet();

  private:
    bool queueRunning_;
};

void SheetPrintTest::printDialogOffersTheSystemsPrinter() {
    SheetWindowFixture f;
    QString offered;
    WhenDialogOpens([&](QWidget* dialog) {
        auto* print = qobject_cast<QPrintDialog*>(dialog);
        QVERIFY(print);
        offered = print->printer()->printerName();
        print->reject();
    });
    QTest::mouseClick(f.button("print"), Qt::LeftButton);
    QVERIFY2(offered.startsWith(QLatin1String("kalvenor-test-")), qPrintable(offered));
}

// cups-pdf turns the job into PostScript and back into PDF with Ghostscript, which keeps the look
// but drops the Unicode names of Qt's embedded fonts (pdftotext gives private-use characters for
// any PDF sent this way, not only ours), so the printed pages are compared with the sheet's own
// PDF as a reader sees them: page for page, as images.
void SheetPrintTest::printedPagesShowTheSheet() {
    SheetWindowFixture f(4242);
    for (int mode : {2, 3, 4}) {
        f.kind(mode)->setChecked(true);
    }
    QVERIFY(f.answers()->isChecked());
    const sheets::Sheet& sheet = f.window->sheet();
    QCOMPARE(sheet.problems.size(), std::size_t(20));
    QCOMPARE(PrintedPdfs(), QStringList());

    WhenDialogOpens([](QWidget* dialog) { qobject_cast<QPrintDialog*>(dialog)->accept(); });
    QTest::mouseClick(f.button("print"), Qt::LeftButton);

    QTRY_VERIFY_WITH_TIMEOUT(PrintedPdfs().size() == 1 && QueueIsEmpty(), 90000);
    const QString printed = PrintSystemFolder() + QStringLiteral("/out/") + PrintedPdfs().first();

    const QString written = WritePdf(sheet, f.folder.filePath(QStringLiteral("written.pdf")));
    QVERIFY(!written.isEmpty());
    sheets::SheetOptions otherNumber = sheet.options;
    otherNumber.number += 1;
    const QString other =
        WritePdf(sheets::MakeSheet(otherNumber), f.folder.filePath(QStringLiteral("other.pdf")));
    QVERIFY(!other.isEmpty());

    const QString pages = PdfInfo(written, QStringLiteral("Pages"));
    QCOMPARE(pages, QStringLiteral("2"));
    QCOMPARE(PdfInfo(printed, QStringLiteral("Pages")), pages);
    for (int page = 1; page <= pages.toInt(); ++page) {
        const QImage sent = PageImage(written, page);
        const QImage came = PageImage(printed, page);
        QVERIFY(!sent.isNull() && !came.isNull());
        QCOMPARE(came.size(), sent.size());
        QVERIFY(InkedPixels(sent) > 2000);
        const int differing = DifferingBlocks(sent, came);
        QVERIFY2(differing < kSamePageLimit,
                 qPrintable(QStringLiteral("page %1: %2 blocks differ").arg(page).arg(differing)));
        // The comparison tells sheets apart: another sheet number's page is not the same.
        const int otherDiffering = DifferingBlocks(sent, PageImage(other, page));
        qInfo("page %d: %d blocks differ from the sheet's PDF, %d from another sheet's", page,
              differing, otherDiffering);
        QVERIFY(otherDiffering > kSamePageLimit);
    }
}

int main(int argc, char* argv[]) {
    const bool root = ::geteuid() == 0;
    const bool queueRunning = root && RunQueueScript(QStringLiteral("start"));
    qputenv("CUPS_SERVER", (PrintSystemFolder() + QStringLiteral("/cups.sock")).toLocal8Bit());
    int status = 0;
    {
        QApplication app(argc, argv);
        SheetPrintTest test(queueRunning);
        status = QTest::qExec(&test, argc, argv);
    }
    if (root) {
        RunQueueScript(QStringLiteral("stop"));
    }
    return status;
}

#include "sheet_print_test.moc"
