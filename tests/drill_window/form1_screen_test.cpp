// The real window on a real X server: what a user sees and what another program pastes.

#include "form1.h"

#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QTest>

using namespace kalvenor;

namespace {

bool IsRed(QRgb pixel) {
    return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}
bool IsDark(QRgb pixel) {
    return qGray(pixel) < 96;
}

// The screenshot is in device pixels; places are given in the window's logical pixels. At 125 %
// an edge can fall inside a device pixel, which belongs to the side that holds its centre.
QRect OnScreen(const QImage& shot, const QRect& logical) {
    const qreal ratio = shot.devicePixelRatio();
    const QPoint topLeft(qRound(logical.left() * ratio), qRound(logical.top() * ratio));
    const QPoint end(qRound((logical.right() + 1) * ratio), qRound((logical.bottom() + 1) * ratio));
    return QRect(topLeft, end - QPoint(1, 1));
}

QColor At(const QImage& shot, int x, int y) {
    return shot.pixelColor(OnScreen(shot, QRect(x, y, 1, 1)).topLeft());
}

double Share(const QImage& shot, const QRect& logical, bool (*test)(QRgb)) {
    const QRect area = OnScreen(shot, logical);
    int hits = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            hits += test(shot.pixel(x, y)) ? 1 : 0;
        }
    }
    return double(hits) / (area.width() * area.height());
}

// The artwork file drawn for exactly this scale: title.png, title@1.25x.png, title@2x.png, ...
QImage ArtworkFor(const QString& base, qreal ratio) {
    const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
    QImage artwork =
        QImage(base + suffix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    artwork.setDevicePixelRatio(ratio);
    return artwork;
}

}  // namespace

class Form1ScreenTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void windowLooksAsDrawn();
    void picturesArePaintedPixelForPixel_data();
    void picturesArePaintedPixelForPixel();
    void textsUseGlyphsOfAFaceTheWindowNames();
    void focusFrameShowsFromTheStart();
    void anotherProgramPastesTheCopiedQuestion();

  private:
    std::unique_ptr<Form1> form_;
    QImage shot_;
};

void Form1ScreenTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    form_ = std::make_unique<Form1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // There is no window manager to give the new window the focus, as a desktop would.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // Draw what becoming active changed before the first look.
    QCoreApplication::processEvents();
    // The first frame is drawn after the window is mapped; keep grabbing until it shows.
    QTRY_VERIFY_WITH_TIMEOUT((shot_ = form_->screen()->grabWindow(form_->winId()).toImage(),
                              At(shot_, 343, 2) == QColor(128, 255, 128)),
                             10000);
    QCOMPARE(shot_.size(), form_->size() * form_->devicePixelRatioF());
    shot_.save(QStringLiteral("form1-screenshot-%1x.png").arg(form_->devicePixelRatioF()));
}

void Form1ScreenTest::windowLooksAsDrawn() {
    // Green window, yellow panel, red pictures.
    QCOMPARE(At(shot_, 343, 2), QColor(128, 255, 128));
    QCOMPARE(At(shot_, 2, 183), QColor(128, 255, 128));
    QCOMPARE(At(shot_, 10, 142), QColor(255, 255, 0));
    QCOMPARE(At(shot_, 238, 74), QColor(255, 255, 0));
    QVERIFY(Share(shot_, QRect(8, 7, 333, 60), IsRed) > 0.5);
    QVERIFY(Share(shot_, QRect(64, 152, 277, 26), IsRed) > 0.5);
    // Each label shows dark text on its yellow.
    for (const char* name : {"Label2", "Label3"}) {
        const QRect area = form_->findChild<QLabel*>(QLatin1String(name))->geometry();
        QVERIFY2(Share(shot_, area, IsDark) > 0.02, name);
    }
}

void Form1ScreenTest::picturesArePaintedPixelForPixel_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("artwork");
    QTest::newRow("title") << QStringLiteral("Image2") << QStringLiteral(":/pictures/title");
    QTest::newRow("footer") << QStringLiteral("Image1") << QStringLiteral(":/pictures/footer");
}

void Form1ScreenTest::picturesArePaintedPixelForPixel() {
    QFETCH(QString, name);
    QFETCH(QString, artwork);
    // Every device pixel of the picture's place comes from the file drawn for this scale, from
    // its top left on: a picture drawn for another scale and resized, or shifted by part of a
    // pixel and blended, differs.
    const QImage drawn = ArtworkFor(artwork, form_->devicePixelRatioF());
    const QRect place = OnScreen(shot_, form_->findChild<QWidget*>(name)->geometry());
    QVERIFY2(drawn.width() >= place.width() && drawn.height() >= place.height(),
             "no picture drawn for this scale, or one too small");
    const QImage shown = shot_.copy(place).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, drawn.copy(QRect(QPoint(0, 0), place.size())));
}

void Form1ScreenTest::textsUseGlyphsOfAFaceTheWindowNames() {
    // A face found by fallback, or a character missing from the face, would change the look.
    for (const char* name : {"Label2", "Label3", "Command1", "Command2", "Command3"}) {
        const QWidget* control = form_->findChild<QWidget*>(QLatin1String(name));
        const QString text = control->property("text").toString();
        const QRawFont face = QRawFont::fromFont(control->font());
        QVERIFY(face.isValid());
        QVERIFY2(control->font().families().contains(face.familyName()),
                 qPrintable(QStringLiteral("%1: %2").arg(name, face.familyName())));
        for (const QChar ch : text) {
            QVERIFY2(ch == u' ' || face.supportsCharacter(ch), qPrintable(text));
        }
    }
}

void Form1ScreenTest::focusFrameShowsFromTheStart() {
    auto button = [&](const char* name) {
        return form_->findChild<QPushButton*>(QLatin1String(name));
    };
    // Neighbouring buttons share a row of pixels, so each is judged by its own rows.
    auto ownRows = [&](const char* name) {
        return OnScreen(shot_, button(name)->geometry().adjusted(0, 1, 0, -1));
    };
    auto onScreen = [&](const char* name) {
        return form_->screen()->grabWindow(form_->winId()).toImage().copy(ownRows(name));
    };
    auto atStart = [&](const char* name) { return shot_.copy(ownRows(name)); };
    // Tab round to the question button, each step once it shows; the mode button losing its
    // frame is drawn in the same pass as the question button taking it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(onScreen("Command3") != atStart("Command3"), 5000);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(onScreen("Command1") != atStart("Command1"), 5000);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(onScreen("Command1") == atStart("Command1"), 5000);
    QCOMPARE(QApplication::focusWidget(), button("Command2"));
    QCOMPARE(onScreen("Command2"), atStart("Command2"));
}

void Form1ScreenTest::anotherProgramPastesTheCopiedQuestion() {
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);

    // xclip asks this process for the text, so the event loop has to run while it waits.
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    QVERIFY(xclip.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(xclip.state(), QProcess::NotRunning, 10000);
    QCOMPARE(xclip.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(xclip.readAllStandardOutput()),
             form_->findChild<QLabel*>(QStringLiteral("Label2"))->text());
}

QTEST_MAIN(Form1ScreenTest)
#include "form1_screen_test.moc"
