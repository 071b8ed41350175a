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

#include "pdf_output.h"
#include "pdf_reader.h"
#include "sheet_window_fixture.h"

using namespace kalvenor;
using namespace kalvenor::testing;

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

// Pixels that are ink on one page and paper on the other; smoothing differs, strokes do not.
int DifferingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* lineA = a.constScanLine(y);
        const uchar* lineB = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            differing += std::abs(int(lineA[x]) - int(lineB[x])) > 128 ? 1 : 0;
        }
    }
    return differing;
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
    void printedPagesCarryTheSheetsText();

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

void SheetPrintTest::printedPagesCarryTheSheetsText() {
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

    const QString written = f.folder.filePath(QStringLiteral("written.pdf"));
    {
        QFile file(written);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(pages::WriteSheetPdf(sheet, file));
    }
    const QString pages = PdfInfo(written, QStringLiteral("Pages"));
    QCOMPARE(pages, QStringLiteral("2"));
    QCOMPARE(PdfInfo(printed, QStringLiteral("Pages")), pages);
    for (int page = 1; page <= pages.toInt(); ++page) {
        const QImage sent = PageImage(written, page);
        const QImage came = PageImage(printed, page);
        QVERIFY(!sent.isNull() && !came.isNull());
        QCOMPARE(came.size(), sent.size());
        QVERIFY(InkedPixels(sent) > 2000);
        QVERIFY2(DifferingPixels(sent, came) < sent.width() * sent.height() / 200,
                 qPrintable(QStringLiteral("page %1: %2 pixels differ")
                                .arg(page)
                                .arg(DifferingPixels(sent, came))));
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
