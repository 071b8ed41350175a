// The widest question and answer of every mode, shown in the real window with one Japanese face
// at a time: each must be drawn whole inside its label.
//
// KALVENOR_TEST_FACE names the face: ipa, vl or noto leave that face as the only Japanese one on
// the system; fallback hides all three, so that fontconfig's own choice is what the window gets.

#include "form1.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "drill_enumeration.h"
#include "fake_drill.h"

using namespace kalvenor;
using namespace kalvenor::test_support;

namespace {

const QStringList kNamedFaces = {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                                 QStringLiteral("Noto Sans CJK JP")};

QString FamilyPattern(const QString& family) {
    return QStringLiteral("<pattern><patelt name=\"family\"><string>%1</string></patelt></pattern>")
        .arg(family);
}

// A fontconfig setup of the system's own, with every Japanese face but the chosen one rejected;
// without a chosen face, the three named ones are rejected instead.
QString FontConfig(const std::optional<QString>& face) {
    QString select;
    if (face) {
        select = QStringLiteral(
                     "<rejectfont><pattern><patelt name=\"lang\"><string>ja</string>"
                     "</patelt></pattern></rejectfont><acceptfont>%1</acceptfont>")
                     .arg(FamilyPattern(*face));
    } else {
        QString patterns;
        for (const QString& family : kNamedFaces) {
            patterns += FamilyPattern(family);
        }
        select = QStringLiteral("<rejectfont>%1</rejectfont>").arg(patterns);
    }
    return QStringLiteral(
               "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
               "<fontconfig><include>/etc/fonts/fonts.conf</include>"
               "<selectfont>%1</selectfont></fontconfig>\n")
        .arg(select);
}

std::optional<QString> FaceNamed(const QByteArray& key) {
    if (key == "ipa") {
        return kNamedFaces[0];
    }
    if (key == "vl") {
        return kNamedFaces[1];
    }
    if (key == "noto") {
        return kNamedFaces[2];
    }
    return std::nullopt;
}

// The face that sets the Japanese part of a text: the fullwidth equals sign is in every line.
QString JapaneseFaceOf(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.rawFont().supportsCharacter(U'＝')) {
            return run.rawFont().familyName();
        }
    }
    return {};
}

bool IsInk(QRgb pixel) {
    // The text is black on yellow: any pixel clearly darker than the yellow.
    return qRed(pixel) < 200 || qGreen(pixel) < 200;
}

QRect InkBox(const QImage& image, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (IsInk(image.pixel(x, y))) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The ink of the text set with nothing to cut it, at the screen's scale.
QSize UncutInkSize(const QLabel& label, qreal ratio) {
    const QSize logical(label.width() * 3, label.height() * 4);
    QImage canvas(logical * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(QColor(255, 255, 0));
    QPainter painter(&canvas);
    painter.setFont(label.font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(label.width(), label.height()), logical / 2),
                     Qt::AlignLeft | Qt::AlignTop, label.text());
    painter.end();
    return InkBox(canvas, canvas.rect()).size();
}

QRect OnScreen(const QRect& logical, qreal ratio) {
    return QRect(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                 qRound(logical.width() * ratio), qRound(logical.height() * ratio));
}

struct Widest {
    AttemptDraws question;
    AttemptDraws answer;
};

// Among the problems every accepted attempt of the mode makes, the ones whose question and whose
// answer are widest as set in the font.
Widest WidestTexts(DrillMode mode, const QFont& font) {
    const QFontMetricsF metrics(font);
    Widest widest{};
    qreal question = -1;
    qreal answer = -1;
    for (const AttemptOutcome& outcome : EveryAttempt(mode)) {
        if (!outcome.acceptedAtOnce) {
            continue;
        }
        const qreal q = metrics.horizontalAdvance(QString::fromStdString(outcome.problem.question));
        const qreal a = metrics.horizontalAdvance(QString::fromStdString(outcome.problem.answer));
        if (q > question) {
            question = q;
            widest.question = outcome.draws;
        }
        if (a > answer) {
            answer = a;
            widest.answer = outcome.draws;
        }
    }
    return widest;
}

void Append(ScriptedUnits& units, const std::vector<double>& more) {
    for (double unit : more) {
        units.Append(unit);
    }
}

}  // namespace

class Form1TextTest : public QObject {
    Q_OBJECT

  public:
    explicit Form1TextTest(std::optional<QString> face) : face_(std::move(face)) {}

  private slots:
    void initTestCase();
    void textIsShownWhole_data();
    void textIsShownWhole();
    void captionsHaveRoomToSpare_data();
    void captionsHaveRoomToSpare();

  private:
    std::optional<QString> face_;
    QFont labelFont_;
};

void Form1TextTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ScriptedUnits units(UnitsFor(DrillMode::kFactor, FallbackDraws(DrillMode::kFactor)));
    const Form1 form([&] { return std::make_unique<BorrowedSource>(units); });
    const QLabel* question = form.findChild<QLabel*>(QStringLiteral("Label2"));
    labelFont_ = question->font();
    const QString used = JapaneseFaceOf(labelFont_, question->text());
    qInfo("The question is set in %s at %g pt", qPrintable(used), labelFont_.pointSizeF());
    if (face_) {
        QCOMPARE(used, *face_);
        const QFont buttons = form.findChild<QPushButton*>(QStringLiteral("Command2"))->font();
        QCOMPARE(JapaneseFaceOf(buttons, QStringLiteral("出題")), *face_);
    } else {
        QVERIFY2(!kNamedFaces.contains(used), qPrintable(used));
        QVERIFY(!used.isEmpty());
    }
}

void Form1TextTest::textIsShownWhole_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QString>("label");

    for (DrillMode mode :
         {DrillMode::kFactor, DrillMode::kSurd, DrillMode::kScaledFactor, DrillMode::kScaledSurd}) {
        const Widest widest = WidestTexts(mode, labelFont_);
        const int m = static_cast<int>(mode);
        QTest::addRow("mode %d question", m) << m << widest.question.first << widest.question.second
                                             << widest.question.multiplier << "Label2";
        QTest::addRow("mode %d answer", m) << m << widest.answer.first << widest.answer.second
                                           << widest.answer.multiplier << "Label3";
    }
}

void Form1TextTest::textIsShownWhole() {
    QFETCH(int, mode);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, multiplier);
    QFETCH(QString, label);

    // Start in mode 1, step to the mode with the fallback attempt of each, then ask for the
    // attempt under test.
    ScriptedUnits units(UnitsFor(DrillMode::kFactor, FallbackDraws(DrillMode::kFactor)));
    Form1 form([&] { return std::make_unique<BorrowedSource>(units); });
    for (int step = 2; step <= mode; ++step) {
        Append(units, UnitsFor(DrillMode(step), FallbackDraws(DrillMode(step))));
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    }
    const DrillMode drill = DrillMode(mode);
    Append(units, UnitsFor(drill, {first, second, multiplier}));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    QCOMPARE(units.Taken(), units.Size());

    const QLabel* shown = form.findChild<QLabel*>(label);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const qreal ratio = form.devicePixelRatioF();
    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shot = form.screen()->grabWindow(form.winId()).toImage(),
         shot.pixelColor(OnScreen(QRect(343, 2, 1, 1), ratio).topLeft()) == QColor(128, 255, 128)),
        10000);
    const QString name = QStringLiteral("%1 %2").arg(shown->text(), shown->font().toString());
    shot.save(QStringLiteral("form1-text-%1-%2x-%3.png")
                  .arg(QString::fromLatin1(qgetenv("KALVENOR_TEST_FACE")))
                  .arg(ratio)
                  .arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));

    // Nothing of the text is missing: its ink in the label is as large as the same text set with
    // nothing to cut it. Glyphs may fall on other fractions of a pixel, which can only add a row
    // down or take or add a column across.
    const QRect ink = InkBox(shot, OnScreen(shown->geometry(), ratio));
    const QSize uncut = UncutInkSize(*shown, ratio);
    QVERIFY2(qAbs(ink.width() - uncut.width()) <= 1,
             qPrintable(QStringLiteral("%1: %2 px wide, %3 px uncut")
                            .arg(name)
                            .arg(ink.width())
                            .arg(uncut.width())));
    QVERIFY2(ink.height() >= uncut.height(),
             qPrintable(QStringLiteral("%1: %2 px high, %3 px uncut")
                            .arg(name)
                            .arg(ink.height())
                            .arg(uncut.height())));
}

void Form1TextTest::captionsHaveRoomToSpare_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    for (int mode = 1; mode <= 4; ++mode) {
        QTest::addRow("mode %d", mode) << "Command1" << QStringLiteral("mode【%1】").arg(mode);
    }
    QTest::newRow("question") << "Command2" << QStringLiteral("出題");
    QTest::newRow("copy") << "Command3" << QStringLiteral("コピー");
}

void Form1TextTest::captionsHaveRoomToSpare() {
    QFETCH(QString, button);
    QFETCH(QString, caption);
    ScriptedUnits units(UnitsFor(DrillMode::kFactor, FallbackDraws(DrillMode::kFactor)));
    const Form1 form([&] { return std::make_unique<BorrowedSource>(units); });
    const QPushButton* shown = form.findChild<QPushButton*>(button);
    // Room to spare: the caption a point larger would still fit inside the button's margins.
    QFont larger = shown->font();
    larger.setPointSizeF(larger.pointSizeF() + 1);
    const QStyle* style = shown->style();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, shown) +
                             style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, shown));
    const qreal width = QFontMetricsF(larger).horizontalAdvance(caption);
    QVERIFY2(width <= shown->width() - margins,
             qPrintable(QStringLiteral("%1 px a point larger, %2 px inside the margins")
                            .arg(width)
                            .arg(shown->width() - margins)));
}

int main(int argc, char* argv[]) {
    const std::optional<QString> face = FaceNamed(qgetenv("KALVENOR_TEST_FACE"));
    // Fontconfig reads its setup once, when Qt first asks for a font.
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly)) {
        std::fputs("cannot write the fontconfig file\n", stderr);
        return EXIT_FAILURE;
    }
    file.write(FontConfig(face).toUtf8());
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config));

    QApplication app(argc, argv);
    Form1TextTest test(face);
    return QTest::qExec(&test, argc, argv);
}

#include "form1_text_test.moc"
