/*
 * Builds a real Form1 whose random draws come from a script, so every question is known in
 * advance. It checks the window as a user meets it: each control's place and text, the fixed size,
 * colours and fonts, a look that survives a dark desktop palette or a large desktop font, and
 * exactly what mouse clicks, Tab, Return, Enter, Space and Escape do. Each test makes a fresh
 * WindowFixture, so draws never carry over between tests. The clipboard and the application
 * palette and font are shared, however, so the tests that change the palette or font restore them
 * before comparing.
 */
#include "form1.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

#include "fake_drill.h"

using namespace kalvenor;
using namespace kalvenor::test_support;

namespace {

// A window whose draws the test scripts: it starts on χ2＋2χ－15＝0.
struct WindowFixture {
    ScriptedUnits random;
    std::unique_ptr<Form1> form;

    WindowFixture() {
        // The draws go in before Form1 is built, because construction already puts up the first
        // question: controlsStandInTheirPlaces reads χ2＋2χ－15＝0 without any click.
        random.Append({RootUnit(3), RootUnit(-5)});
        // The factory borrows random, so it stays owned by the fixture and later Appends reach the
        // running drill.
        form = std::make_unique<Form1>([this] { return std::make_unique<BorrowedSource>(random); });
    }

    template <typename T>
    T* child(const char* name) const {
        return form->findChild<T*>(QLatin1String(name));
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QString question() const { return child<QLabel>("Label2")->text(); }
    QString answer() const { return child<QLabel>("Label3")->text(); }

    bool ShowAndActivate() {
        form->show();
        // Returns false if the window does not become active within qWaitForWindowActive's wait,
        // so every caller wraps it in QVERIFY.
        QApplication::setActiveWindow(form.get());
        return QTest::qWaitForWindowActive(form.get());
    }
};

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

  private slots:
    void controlsStandInTheirPlaces_data();
    void controlsStandInTheirPlaces();
    void windowHasAFixedSizeACaptionAndAnIcon();
    void colours();
    void panelLabelsAskForTheJapaneseGothicFace();
    void panelLabelsRenderInAJapaneseFace();
    void panelLiesUnderQuestionAndAnswer();
    void darkDesktopPaletteLeavesTheLookAlone_data();
    void darkDesktopPaletteLeavesTheLookAlone();
    void largeDesktopFontLeavesTheLookAlone();

    void mouseClicksRunTheCommands();
    void focusStartsOnTheQuestionButtonAndTabCycles();
    void focusFrameShowsFromTheStart();
    void keysClickTheFocusedButton_data();
    void keysClickTheFocusedButton();
    void heldKeyClicksOnce_data();
    void heldKeyClicksOnce();
    void modifiedEnterDoesNothing_data();
    void modifiedEnterDoesNothing();
    void noButtonBecomesTheDefault();
    void escapeDoesNothing();
    void clipboardHoldsOnlyTheQuestionAsPlainText();
    void screenReadersHearTheCurrentTexts();
};

void Form1Test::controlsStandInTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    // Buttons are 25 high and 24 apart: Command1 covers rows 72 to 96 and Command2 starts on 96,
    // so neighbours share a row. Label2 and Label3 fall inside Label1's 8..240 by 72..144, which
    // panelLiesUnderQuestionAndAnswer relies on.
    QTest::newRow("Command1") << "Command1" << QRect(248, 72, 89, 25) << Utf8("mode【1】");
    QTest::newRow("Command2") << "Command2" << QRect(248, 96, 89, 25) << Utf8("出題");
    QTest::newRow("Command3") << "Command3" << QRect(248, 120, 89, 25) << Utf8("コピー");
    QTest::newRow("Label1") << "Label1" << QRect(8, 72, 233, 73) << QString();
    QTest::newRow("Label2") << "Label2" << QRect(16, 88, 225, 25) << Utf8("χ2＋2χ－15＝0");
    QTest::newRow("Label3") << "Label3" << QRect(48, 120, 193, 17) << Utf8("χ＝3 , －5");
    // Rows with empty text: only buttons and labels have their text compared, so for any other
    // kind of control the text column is ignored.
    QTest::newRow("Image2") << "Image2" << QRect(8, 7, 333, 60) << QString();
    QTest::newRow("Image1") << "Image1" << QRect(64, 152, 277, 26) << QString();
}

void Form1Test::controlsStandInTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    WindowFixture f;

    const QWidget* control = f.form->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QCOMPARE(button->text(), text);
    } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
        QCOMPARE(label->text(), text);
    }
}

void Form1Test::windowHasAFixedSizeACaptionAndAnIcon() {
    WindowFixture f;
    QCOMPARE(f.form->windowTitle(), Utf8("☆Kalvenor☆　　　２次方程式のドリル"));
    // Size, minimum and maximum all equal 345×186, which keeps the window from being resized.
    QCOMPARE(f.form->size(), QSize(345, 186));
    QCOMPARE(f.form->minimumSize(), QSize(345, 186));
    QCOMPARE(f.form->maximumSize(), QSize(345, 186));

    const Qt::WindowFlags flags = f.form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    const QIcon icon = f.form->windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    // The pixmap is requested at device ratio 1.0 so the check does not depend on the screen's
    // scale.
    QCOMPARE(icon.pixmap(QSize(32, 32), 1.0).size(), QSize(32, 32));
}

void Form1Test::colours() {
    WindowFixture f;
    QVERIFY(f.form->autoFillBackground());
    QCOMPARE(f.form->palette().color(QPalette::Window), QColor(128, 255, 128));
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        const QLabel* label = f.child<QLabel>(name);
        QVERIFY2(label->autoFillBackground(), name);
        QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 255, 0));
        // A lightness below 64 of 255 means the text colour is dark against the yellow.
        QVERIFY2(label->palette().color(QPalette::WindowText).lightness() < 64, name);
    }
}

void Form1Test::panelLabelsAskForTheJapaneseGothicFace() {
    WindowFixture f;
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        const QFont font = f.child<QLabel>(name)->font();
        // value(0) gives an empty string when no family is set, so the comparison fails instead of
        // indexing an empty list.
        QCOMPARE(font.families().value(0), Utf8("ＭＳ Ｐゴシック"));
        QCOMPARE(font.pointSize(), 12);
        QCOMPARE(font.weight(), QFont::Normal);
        QVERIFY(!font.italic());
    }
}

void Form1Test::panelLabelsRenderInAJapaneseFace() {
    WindowFixture f;
    // QFontInfo reports the face actually matched, which may differ from the one requested. Any
    // face that lists Japanese and has a glyph for χ is accepted.
    const QFontInfo face(f.child<QLabel>("Label2")->font());
    QVERIFY2(QFontDatabase::writingSystems(face.family()).contains(QFontDatabase::Japanese),
             qPrintable(face.family()));
    QVERIFY2(QFontMetrics(f.child<QLabel>("Label2")->font()).inFontUcs4(U'χ'),
             qPrintable(face.family()));
}

void Form1Test::panelLiesUnderQuestionAndAnswer() {
    WindowFixture f;
    const QLabel* panel = f.child<QLabel>("Label1");
    const QObjectList& stack = f.form->children();  // bottom to top
    for (const char* name : {"Label2", "Label3"}) {
        const QLabel* label = f.child<QLabel>(name);
        QVERIFY2(panel->geometry().contains(label->geometry()), name);
        // A lower index among the form's children means the panel is painted first, so its yellow
        // stays behind the two texts.
        QVERIFY2(stack.indexOf(panel) < stack.indexOf(label), name);
    }
}

void Form1Test::darkDesktopPaletteLeavesTheLookAlone_data() {
    QTest::addColumn<bool>("darkBeforeStart");
    QTest::newRow("dark_at_start") << true;
    QTest::newRow("dark_while_open") << false;
}

void Form1Test::darkDesktopPaletteLeavesTheLookAlone() {
    QFETCH(bool, darkBeforeStart);
    // The desktop palette is restored before any check, because a failing QCOMPARE returns at once
    // and would leave the dark palette to the tests that follow.
    const QPalette desktop = QApplication::palette();
    QPalette dark(QColor(53, 53, 53), QColor(35, 35, 35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);

    // The two rows set the dark palette before Form1 is built and after it, covering both the
    // starting palette and a change while the window is open.
    if (darkBeforeStart) {
        QApplication::setPalette(dark);
    }
    WindowFixture f;
    if (!darkBeforeStart) {
        QApplication::setPalette(dark);
    }
    const QImage image = f.form->grab().toImage();
    const QLabel* question = f.child<QLabel>("Label2");
    QApplication::setPalette(desktop);

    // (343, 2) lies in the window's top-right margin, and (10, 142) lies inside the panel Label1
    // at 8..240 by 72..144. These two points show the window green and the panel yellow.
    QCOMPARE(QColor(image.pixel(343, 2)), QColor(128, 255, 128));
    QCOMPARE(QColor(image.pixel(10, 142)), QColor(255, 255, 0));
    QVERIFY(question->palette().color(QPalette::WindowText).lightness() < 64);
    // The text itself is drawn dark: the darkest pixel of the question is near black.
    int darkest = 255;
    const QRect area = question->geometry();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
    }
    QVERIFY2(darkest < 64, qPrintable(QString::number(darkest)));
    // The buttons keep light faces with dark captions.
    const QPushButton* copy = f.button("Command3");
    QVERIFY(copy->palette().color(QPalette::Button).lightness() > 160);
    QVERIFY(copy->palette().color(QPalette::ButtonText).lightness() < 64);
}

void Form1Test::largeDesktopFontLeavesTheLookAlone() {
    const QFont desktop = QApplication::font();
    // Two throwaway windows, each with its own scripted draws, so both show the same question and
    // only the desktop font differs between the grabs. The font is restored before the comparison.
    const QImage plain = WindowFixture().form->grab().toImage();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 16));
    const QImage large = WindowFixture().form->grab().toImage();
    QApplication::setFont(desktop);
    QCOMPARE(large, plain);
}

void Form1Test::mouseClicksRunTheCommands() {
    WindowFixture f;
    f.random.Append({CoefficientUnit(4), CoefficientUnit(1)});
    // The mode button moves to mode 2 and draws coefficients 4 and 1, giving χ2＋4χ＋1. Its roots
    // are −2±√3, since √(16−4)÷2 = √3.
    QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
    QCOMPARE(f.button("Command1")->text(), Utf8("mode【2】"));
    QCOMPARE(f.question(), Utf8("χ2＋4χ＋1＝0"));
    QCOMPARE(f.answer(), Utf8("χ＝－2±√3"));

    f.random.Append({CoefficientUnit(0), CoefficientUnit(-14)});
    QTest::mouseClick(f.button("Command2"), Qt::LeftButton);
    // Coefficients 0 and −14 drop the χ term, leaving χ2－14＝0 with roots ±√14.
    QCOMPARE(f.question(), Utf8("χ2－14＝0"));
    QCOMPARE(f.answer(), Utf8("χ＝±√14"));

    QTest::mouseClick(f.button("Command3"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), Utf8("χ2－14＝0"));
    QCOMPARE(f.answer(), Utf8("χ＝±√14"));
    // The copy click takes no draw: everything appended was already consumed by the two earlier
    // clicks.
    QVERIFY(f.random.Taken() == f.random.Size());
}

void Form1Test::focusStartsOnTheQuestionButtonAndTabCycles() {
    WindowFixture f;
    QVERIFY(f.ShowAndActivate());
    QCOMPARE(QApplication::focusWidget(), f.button("Command2"));
    for (const char* next : {"Command3", "Command1", "Command2"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.button(next));
    }
}

void Form1Test::focusFrameShowsFromTheStart() {
    WindowFixture f;
    QVERIFY(f.ShowAndActivate());
    QPushButton* ask = f.button("Command2");
    // This image is taken while the question button holds the focus it got when the window opened.
    // After a full Tab round it has focus again by keyboard, and an identical image shows the
    // focus frame was drawn from the start.
    const QImage atStart = ask->grab().toImage();
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), ask);
    QCOMPARE(ask->grab().toImage(), atStart);
}

void Form1Test::keysClickTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::NoModifier);
    // Keypad Enter carries KeypadModifier and must still count as an unmodified press.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

void Form1Test::keysClickTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const auto press = [&](QWidget* button) {
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };
    WindowFixture f;
    QVERIFY(f.ShowAndActivate());

    // On the question button: a new question.
    f.random.Append({RootUnit(12), RootUnit(12)});
    // Roots 12 and 12 sum to 24 and multiply to 144, hence χ2－24χ＋144＝0.
    press(f.button("Command2"));
    QCOMPARE(f.question(), Utf8("χ2－24χ＋144＝0"));

    // On the copy button: a copy, and no new question, since no button is the default.
    f.button("Command3")->setFocus();
    // Focus is moved first because the key is meant for whichever button holds it.
    press(f.button("Command3"));
    QCOMPARE(QGuiApplication::clipboard()->text(), Utf8("χ2－24χ＋144＝0"));
    QCOMPARE(f.question(), Utf8("χ2－24χ＋144＝0"));

    // On the mode button: the next mode.
    f.random.Append({CoefficientUnit(-2), CoefficientUnit(-1)});
    f.button("Command1")->setFocus();
    press(f.button("Command1"));
    QCOMPARE(f.button("Command1")->text(), Utf8("mode【2】"));
    // Coefficients −2 and −1 give χ2－2χ－1; half of −2 is −1, so the roots are 1±√(1＋1) = 1±√2.
    QCOMPARE(f.answer(), Utf8("χ＝1±√2"));
    QVERIFY(f.random.Taken() == f.random.Size());
}

void Form1Test::heldKeyClicksOnce_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void Form1Test::heldKeyClicksOnce() {
    QFETCH(int, key);
    WindowFixture f;
    QVERIFY(f.ShowAndActivate());
    f.random.Append({RootUnit(12), RootUnit(12)});
    // Spare draws, so that any extra click caused by the repeats would find draws and change the
    // question instead of running out.
    for (int spare = 0; spare < 3; ++spare) {
        f.random.Append({RootUnit(3), RootUnit(4)});  // what each extra click would draw
    }
    QWidget* ask = f.button("Command2");
    // The key goes down, the keyboard repeats it while it is held, then it comes up.
    QTest::sendKeyEvent(QTest::Press, ask, Qt::Key(key), QString(), Qt::NoModifier);
    for (int repeat = 0; repeat < 3; ++repeat) {
        QKeyEvent repeated(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(ask, &repeated);
    }
    QTest::sendKeyEvent(QTest::Release, ask, Qt::Key(key), QString(), Qt::NoModifier);
    QCOMPARE(f.question(), Utf8("χ2－24χ＋144＝0"));
    // Four draws taken: two at construction and two for a single click. Each extra click would
    // have taken two more.
    QCOMPARE(f.random.Taken(), std::size_t{4});
}

void Form1Test::modifiedEnterDoesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier);
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+keypad Enter")
        << int(Qt::Key_Enter) << int(Qt::ControlModifier | Qt::KeypadModifier);
}

void Form1Test::modifiedEnterDoesNothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    WindowFixture f;
    QVERIFY(f.ShowAndActivate());
    // Three spare pairs, so a press that wrongly clicks still finds draws and shows up in both the
    // question and the count.
    for (int spare = 0; spare < 3; ++spare) {
        f.random.Append({CoefficientUnit(4), CoefficientUnit(1)});  // for a click that happens
    }
    for (const char* name : {"Command2", "Command3", "Command1"}) {
        QSignalSpy clicks(f.button(name), &QPushButton::clicked);
        f.button(name)->setFocus();
        QTest::keyClick(f.button(name), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY2(clicks.isEmpty(), name);
    }
    QCOMPARE(f.question(), Utf8("χ2＋2χ－15＝0"));
    // Only the two draws of the first question were taken, so no button ran its command.
    QCOMPARE(f.random.Taken(), std::size_t{2});
}

void Form1Test::noButtonBecomesTheDefault() {
    WindowFixture f;
    QVERIFY(f.ShowAndActivate());
    // The outer list follows the Tab order, checking that no button becomes the default whichever
    // one holds focus.
    for (const char* focused : {"Command2", "Command3", "Command1"}) {
        QCOMPARE(QApplication::focusWidget(), f.button(focused));
        for (const char* name : {"Command1", "Command2", "Command3"}) {
            QVERIFY2(!f.button(name)->isDefault(), name);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

void Form1Test::escapeDoesNothing() {
    WindowFixture f;
    QVERIFY(f.ShowAndActivate());
    // Escape must neither close the window nor change the question or mode, and takes no draw.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(f.form->isVisible());
    QCOMPARE(f.question(), Utf8("χ2＋2χ－15＝0"));
    QCOMPARE(f.button("Command1")->text(), Utf8("mode【1】"));
    QCOMPARE(f.random.Taken(), std::size_t{2});
}

void Form1Test::clipboardHoldsOnlyTheQuestionAsPlainText() {
    WindowFixture f;
    // Other text is put on the clipboard first, so a copy that did nothing would leave it there
    // and fail the check.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    QTest::mouseClick(f.button("Command3"), Qt::LeftButton);

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), Utf8("χ2＋2χ－15＝0"));
    // Only text/plain is offered: no rich-text or other format goes along with the question.
    QCOMPARE(data->formats(), QStringList{QStringLiteral("text/plain")});
}

void Form1Test::screenReadersHearTheCurrentTexts() {
    WindowFixture f;
    auto spokenName = [](QObject* control) {
        // The spoken name is read afresh on each call, so the second set of checks sees the texts
        // after the mode button changed them.
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    QCOMPARE(spokenName(f.child<QLabel>("Label2")), Utf8("χ2＋2χ－15＝0"));
    QCOMPARE(spokenName(f.child<QLabel>("Label3")), Utf8("χ＝3 , －5"));
    QCOMPARE(spokenName(f.button("Command2")), Utf8("出題"));

    f.random.Append({CoefficientUnit(4), CoefficientUnit(1)});
    QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
    QCOMPARE(spokenName(f.child<QLabel>("Label2")), Utf8("χ2＋4χ＋1＝0"));
    QCOMPARE(spokenName(f.child<QLabel>("Label3")), Utf8("χ＝－2±√3"));
    QCOMPARE(spokenName(f.button("Command1")), Utf8("mode【2】"));
}

// QTEST_MAIN builds the application object the widgets need, then runs the private slots in
// declaration order.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
