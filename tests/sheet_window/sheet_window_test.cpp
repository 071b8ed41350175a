/*
 * Drives the worksheet window the way a teacher would and checks what it makes. Each test builds a
 * SheetWindowFixture, which gives a fresh window with scripted sheet numbers, its own settings
 * file and a PDF writer that records its calls. The test then acts through real input: mouse
 * clicks on check box squares, typed keys, input-method commits and shortcuts. It compares the
 * window's options and problems with sheets::MakeSheet, and also checks the preview pages,
 * accessibility names, saved settings and the dialogs. A modal dialog is always handled by arming
 * WhenDialogOpens before the action that opens it, because the dialog blocks until it closes.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QSignalSpy>
#include <QTest>

#include "qt_texts.h"
#include "sheet_preview.h"
#include "sheet_window_fixture.h"
#include "text_writer.h"

using namespace kalvenor;
using namespace kalvenor::test_support;

// Declaring the options type to Qt's meta-type system lets the data tables below hold whole
// SheetOptions values and QFETCH take them back out.
Q_DECLARE_METATYPE(kalvenor::sheets::SheetOptions)

namespace {

// Returns the accessible Name that Qt's accessibility layer reports for the control, which is the
// text a screen reader announces for it.
QString SpokenName(QObject* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// What the teacher does in Qt's own save dialog: types the file's name and presses Enter.
void TypeIntoFileDialog(QFileDialog* dialog, const QString& path) {
    // The name field is found by its object name inside the dialog. If QVERIFY fails, it returns
    // only from this helper; the failure is still recorded against the running test.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
}

// Counts the pixels whose gray level is below 128 on the 0 to 255 scale. A blank white page gives
// 0, so a large count shows that something was printed.
int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return dark;
}

// A click on the check box's square: a click elsewhere in a wide row misses the box.
void Toggle(QCheckBox* box) {
    // The point is 4 pixels from the left edge, halfway down. Unlike setChecked, a real mouse
    // click also emits clicked, so the window reacts as it would to the teacher.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

// Japanese comes in through the input method, as a committed string, not as key presses.
void TypeJapanese(QWidget* field, const QString& text) {
    // sendEvent delivers the event at once, so the field already holds the text when this function
    // returns.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
}

// Qt marks a button's shortcut letter with an ampersand. Removing every ampersand lets the tables
// hold each text as it appears on screen.
QString WithoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

// Builds options from the six choices the window offers. The sheet number keeps its default, so
// callers that care about it set it themselves.
sheets::SheetOptions Options(std::vector<int> modes, int count, sheets::Paper paper,
                             const char* title, bool answers, bool steps) {
    sheets::SheetOptions options;
    options.kinds = std::move(modes);
    options.count = count;
    options.paper = paper;
    options.title = title;
    options.answers = answers;
    options.steps = steps;
    return options;
}

// The choices a settings file gave, without the sheet number, which never comes from there.
sheets::SheetOptions Choices(sheets::SheetOptions options) {
    // Both sides of a comparison pass through here, so forcing the same value makes QCOMPARE
    // ignore whatever numbers the two options carried.
    options.number = 1;
    return options;
}

}  // namespace

// Each private slot is one test. A slot ending in _data fills a table, and the slot of the same
// name without the suffix runs once per row.
class SheetWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void controlsCarryTheirJapaneseTexts_data();
    void controlsCarryTheirJapaneseTexts();
    void firstStartOffersTheDefaultSheet();
    void countAndNumberStayInTheirRanges_data();
    void countAndNumberStayInTheirRanges();
    void oneKindAlwaysStaysChecked();
    void eachChoiceRemakesTheSheetAndItsPreview_data();
    void eachChoiceRemakesTheSheetAndItsPreview();
    void stepsNeedTheAnswerPage();
    void previewShowsAndAnnouncesEveryPage();
    void newNumberDrawsAnotherSheet();
    void choicesComeBackButNotTheNumber();
    void brokenOrForeignSettingsAreIgnored_data();
    void brokenOrForeignSettingsAreIgnored();
    void copyPutsThePlainTextSheetOnTheClipboard();
    void tabVisitsEveryControlInReadingOrder();
    void fieldsAreLabelledForScreenReaders_data();
    void fieldsAreLabelledForScreenReaders();
    void screenReadersHearEveryControlsName_data();
    void screenReadersHearEveryControlsName();
    void ctrlSSavesThePdfWhereTheTeacherChose();
    void aFailedSaveIsReportedWithItsReason();
    void ctrlPOpensThePrintDialogAndCancelPrintsNothing();
    void qtsOwnDialogsSpeakJapanese();
};

void SheetWindowTest::controlsCarryTheirJapaneseTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("kind 1") << "kind1" << Utf8("1: x² + bx + c = 0 （整数解）");
    QTest::newRow("kind 2") << "kind2" << Utf8("2: x² + bx + c = 0 （解の公式）");
    QTest::newRow("kind 3") << "kind3" << Utf8("3: ax² + bx + c = 0 （整数解）");
    QTest::newRow("kind 4") << "kind4" << Utf8("4: ax² + bx + c = 0 （解の公式）");
    QTest::newRow("kind 5") << "kind5" << Utf8("5: 平方根の考え");
    QTest::newRow("kind 6") << "kind6" << Utf8("6: 解の公式");
    QTest::newRow("kind 7") << "kind7" << Utf8("7: 解が分数");
    QTest::newRow("kind 8") << "kind8" << Utf8("8: いろいろな２次方程式");
    QTest::newRow("answers") << "answers" << Utf8("解答ページをつける(A)");
    QTest::newRow("steps") << "steps" << Utf8("解き方も載せる(S)");
    QTest::newRow("new number") << "newNumber" << Utf8("新しい番号(R)");
    QTest::newRow("print") << "print" << Utf8("印刷…");
    QTest::newRow("save") << "savePdf" << Utf8("PDFに保存…");
    QTest::newRow("copy") << "copyText" << Utf8("テキストをコピー(C)");
}

// The control is looked up as QAbstractButton, so check boxes and push buttons go through the same
// row. The window title is checked on every row as well.
void SheetWindowTest::controlsCarryTheirJapaneseTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    SheetWindowFixture f;
    auto* button = f.child<QAbstractButton>(name);
    QVERIFY(button);
    QCOMPARE(WithoutMnemonic(button->text()), text);
    QCOMPARE(f.window->windowTitle(), Utf8("２次方程式のプリント"));
}

// The fixture's temporary folder starts empty, so no settings exist and the window must show its
// defaults.
void SheetWindowTest::firstStartOffersTheDefaultSheet() {
    SheetWindowFixture f(4242);
    QVERIFY(f.kind(1)->isChecked());
    for (int mode : {2, 3, 4, 5, 6, 7, 8}) {
        QVERIFY(!f.kind(mode)->isChecked());
    }
    QCOMPARE(f.count()->value(), 20);
    QCOMPARE(f.paper()->currentText(), QStringLiteral("A4"));
    QCOMPARE(f.paper()->count(), 2);
    QCOMPARE(f.paper()->itemText(1), QStringLiteral("B5"));
    QVERIFY(f.title()->text().isEmpty());
    // The title field stays empty, and the default title is shown only as placeholder text.
    QCOMPARE(f.title()->placeholderText(), Utf8(sheets::kDefaultTitle));
    QVERIFY(f.answers()->isChecked());
    QVERIFY(!f.steps()->isChecked());
    QCOMPARE(f.number()->value(), 4242);

    sheets::SheetOptions expected;
    expected.number = 4242;
    // A default-built SheetOptions with only the number set must equal what the window holds. So
    // the control defaults above must match the struct's own defaults.
    QCOMPARE(f.options(), expected);
    // The problems must match a fresh MakeSheet of the same options, so a sheet is fully decided
    // by its options, number included.
    QCOMPARE(f.window->sheet().problems, sheets::MakeSheet(expected).problems);
}

void SheetWindowTest::countAndNumberStayInTheirRanges_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
    QTest::newRow("count 1") << "count"
                             << "1" << 1;
    QTest::newRow("count 100") << "count"
                               << "100" << 100;
    // The value 0 lies below the range and is refused, so the default 20 stays.
    QTest::newRow("count 0 refused") << "count"
                                     << "0" << 20;
    // Keys are judged one at a time. "1" then "0" give 10, the third key would make 101, above the
    // top, so it is refused and 10 is shown.
    QTest::newRow("count 101 refused") << "count"
                                       << "101" << 10;
    // The minus sign cannot begin a value in a range starting at 1, so only the 5 lands, replacing
    // the selected 20.
    QTest::newRow("count minus refused") << "count"
                                         << "-5" << 5;
    QTest::newRow("number 1") << "number"
                              << "1" << 1;
    QTest::newRow("number 999999") << "number"
                                   << "999999" << 999999;
    // Six digits make 100000. A seventh would pass 999999 and is refused.
    QTest::newRow("number 1000000 refused") << "number"
                                            << "1000000" << 100000;
    // The value 0 is refused, so the drawn number 4242 is left in the box.
    QTest::newRow("number 0 refused") << "number"
                                      << "0" << 4242;
}

// The teacher types into the box as into any other: keys the range cannot take are refused.
void SheetWindowTest::countAndNumberStayInTheirRanges() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(int, shown);
    SheetWindowFixture f(4242);
    auto* box = f.child<QSpinBox>(name);
    // Selecting all first makes the typed keys replace the old value instead of adding to it.
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->value(), shown);
    // The count must show in the number of problems made, and the number must show in the sheet's
    // options.
    if (name == QLatin1String("count")) {
        QCOMPARE(int(f.window->sheet().problems.size()), shown);
    } else {
        QCOMPARE(int(f.options().number), shown);
    }
}

// Clicking the only checked kind leaves it checked.
void SheetWindowTest::oneKindAlwaysStaysChecked() {
    SheetWindowFixture f;
    Toggle(f.kind(1));
    QVERIFY(f.kind(1)->isChecked());
    QCOMPARE(f.options().kinds, std::vector<int>{1});

    // Kind 3 is added first, so kind 1 can be cleared. Kind 3 is then the only kind left and
    // refuses to be cleared in turn.
    Toggle(f.kind(3));
    Toggle(f.kind(1));
    QCOMPARE(f.options().kinds, std::vector<int>{3});
    Toggle(f.kind(3));
    QVERIFY(f.kind(3)->isChecked());
    QCOMPARE(f.options().kinds, std::vector<int>{3});
}

// Each row starts from the defaults with number 4242, changes one choice through the controls, and
// gives the options that must result.
void SheetWindowTest::eachChoiceRemakesTheSheetAndItsPreview_data() {
    QTest::addColumn<std::function<void(SheetWindowFixture&)>>("choose");
    QTest::addColumn<sheets::SheetOptions>("expected");
    using F = SheetWindowFixture;
    const auto base = [] {
        sheets::SheetOptions options;
        options.number = 4242;
        return options;
    };
    auto with = [&](auto change) {
        sheets::SheetOptions options = base();
        change(options);
        return options;
    };
    // Kind 4 is added next to the default kind 1.
    QTest::newRow("kinds 1 and 4")
        << std::function<void(F&)>([](F& f) { Toggle(f.kind(4)); }) << with([](auto& o) {
               o.kinds = {1, 4};
           });
    QTest::newRow("kind 2 alone") << std::function<void(F&)>([](F& f) {
        Toggle(f.kind(2));
        Toggle(f.kind(1));
    }) << with([](auto& o) { o.kinds = {2}; });
    // Kind 8 is clicked before kind 6, yet the expected list is {6, 8}. The kinds are kept in the
    // table's order, not in click order.
    QTest::newRow("kinds 8 and 6 in the table's order") << std::function<void(F&)>([](F& f) {
        Toggle(f.kind(8));
        Toggle(f.kind(6));
        Toggle(f.kind(1));
    }) << with([](auto& o) {
        o.kinds = {6, 8};
    });
    // The count is set directly on the spin box, not typed, so the window must react to the value
    // change itself.
    QTest::newRow("count 7") << std::function<void(F&)>([](F& f) { f.count()->setValue(7); })
                             << with([](auto& o) { o.count = 7; });
    QTest::newRow("B5") << std::function<void(F&)>([](F& f) { f.paper()->setCurrentIndex(1); })
                        << with([](auto& o) { o.paper = sheets::Paper::B5; });
    QTest::newRow("title") << std::function<void(F&)>([](F& f) {
        TypeJapanese(f.title(), Utf8("期末テスト"));
    }) << with([](auto& o) { o.title = "期末テスト"; });
    QTest::newRow("no answers") << std::function<void(F&)>([](F& f) { Toggle(f.answers()); })
                                << with([](auto& o) { o.answers = false; });
    QTest::newRow("steps") << std::function<void(F&)>([](F& f) { Toggle(f.steps()); })
                           << with([](auto& o) { o.steps = true; });
    // No Return key follows "17", so the number must be taken while the teacher is still typing.
    QTest::newRow("number typed") << std::function<void(F&)>([](F& f) {
        f.number()->selectAll();
        QTest::keyClicks(f.number(), QStringLiteral("17"));
    }) << with([](auto& o) { o.number = 17; });
}

void SheetWindowTest::eachChoiceRemakesTheSheetAndItsPreview() {
    QFETCH(std::function<void(SheetWindowFixture&)>, choose);
    QFETCH(sheets::SheetOptions, expected);
    SheetWindowFixture f(4242);
    f.window->show();
    auto* preview = f.child<SheetPreview>(QStringLiteral("preview"));
    // The spy is created before the choice is made, so every previewUpdated emitted by that change
    // is counted.
    QSignalSpy previewed(f.window.get(), &SheetWindow::previewUpdated);
    // The first page is captured before the change so the test can show the preview was redrawn.
    const QImage firstPageBefore = preview->pageImage(0);

    choose(f);

    QCOMPARE(f.options(), expected);
    const sheets::Sheet sheet = sheets::MakeSheet(expected);
    // The window's problems must equal a fresh MakeSheet of the expected options.
    QCOMPARE(f.window->sheet().problems, sheet.problems);
    QVERIFY(previewed.count() >= 1);
    // The preview's page count must equal the window's own layout.
    QCOMPARE(preview->pageCount(), int(f.window->layout().pages.size()));
    // Every choice shows on the first page: its problems, paper, title or number.
    if (expected.answers && !expected.steps) {
        QVERIFY(preview->pageImage(0) != firstPageBefore);
    }
}

// The steps box is enabled only while the answer page is on, and it comes back when answers
// return.
void SheetWindowTest::stepsNeedTheAnswerPage() {
    SheetWindowFixture f;
    QVERIFY(f.steps()->isEnabled());
    Toggle(f.answers());
    QVERIFY(!f.steps()->isEnabled());
    Toggle(f.answers());
    QVERIFY(f.steps()->isEnabled());
}

void SheetWindowTest::previewShowsAndAnnouncesEveryPage() {
    SheetWindowFixture f;
    f.window->show();
    auto* preview = f.child<SheetPreview>(QStringLiteral("preview"));

    // With answers off, the sheet has only the problem page.
    Toggle(f.answers());
    const int problemsOnly = preview->pageCount();
    QCOMPARE(problemsOnly, 1);
    // A page the width of the view, in the paper's proportions, with the sheet printed on it.
    const QImage page = preview->pageImage(0);
    // The width is measured in device-independent pixels, so the check holds on high-density
    // screens.
    QVERIFY(page.deviceIndependentSize().width() > 300);
    // A4 portrait is 210 by 297 millimetres. For example, a 600 pixel wide page is about 849
    // pixels tall, and 849 times 210 divided by 600 rounds to 297.
    QCOMPARE(qRound(page.height() * 210.0 / page.width()), 297);
    // The failure message prints the dark-pixel count, so a faint or blank page is easy to
    // diagnose.
    QVERIFY2(DarkPixels(page) > 1000, qPrintable(QString::number(DarkPixels(page))));
    QCOMPARE(f.pageCount()->text(), Utf8("プレビュー（全 %1 ページ）").arg(problemsOnly));

    // With 100 problems, answers and steps, the sheet must need more than one page beyond the
    // problem page.
    f.count()->setValue(100);
    Toggle(f.answers());
    Toggle(f.steps());
    const int withSteps = preview->pageCount();
    QVERIFY2(withSteps > problemsOnly + 1, qPrintable(QString::number(withSteps)));
    QCOMPARE(withSteps, int(f.window->layout().pages.size()));
    const QString text = Utf8("プレビュー（全 %1 ページ）").arg(withSteps);
    QCOMPARE(f.pageCount()->text(), text);
    // The page-count label's text must also be its accessible name, so a screen reader hears the
    // same count.
    QCOMPARE(SpokenName(f.pageCount()), text);
}

void SheetWindowTest::newNumberDrawsAnotherSheet() {
    SheetWindowFixture f(4242);
    const auto before = f.window->sheet().problems;
    // The next scripted unit is queued before the click, so the button's draw yields 777.
    f.numbers.Append(NumberUnit(777));
    QTest::mouseClick(f.button("newNumber"), Qt::LeftButton);
    QCOMPARE(f.number()->value(), 777);
    QCOMPARE(f.options().number, 777u);
    // A new number must draw different problems.
    QVERIFY(f.window->sheet().problems != before);

    // The two units queued here check both ends of the number range, 1 and 999999, so each reaches
    // the spin box unchanged.
    f.numbers.Append({NumberUnit(1), NumberUnit(999999)});
    QTest::mouseClick(f.button("newNumber"), Qt::LeftButton);
    QCOMPARE(f.number()->value(), 1);
    QTest::mouseClick(f.button("newNumber"), Qt::LeftButton);
    QCOMPARE(f.number()->value(), 999999);
}

// Sets every choice away from its default, then reopens the window on the same settings file.
void SheetWindowTest::choicesComeBackButNotTheNumber() {
    SheetWindowFixture f(4242);
    Toggle(f.kind(2));
    Toggle(f.kind(4));
    Toggle(f.kind(1));
    f.count()->setValue(33);
    f.paper()->setCurrentIndex(1);
    // The title mixes full-width characters with "=", which must survive the round trip through
    // the INI file.
    TypeJapanese(f.title(), Utf8("３年２組 = 復習"));
    Toggle(f.steps());
    f.number()->setValue(123456);
    const sheets::SheetOptions chosen = f.options();

    // The reopened window gets a new first number, 98765. Only the choices may come back from the
    // settings, never the number.
    f.Open(98765);

    QCOMPARE(Choices(f.options()),
             Choices(Options({2, 4}, 33, sheets::Paper::B5, "３年２組 = 復習", true, true)));
    QCOMPARE(Choices(f.options()), Choices(chosen));
    QCOMPARE(f.number()->value(), 98765);
    QVERIFY(f.kind(2)->isChecked() && f.kind(4)->isChecked() && !f.kind(1)->isChecked());
    QCOMPARE(f.title()->text(), Utf8("３年２組 = 復習"));

    // Answers are on by default, so turning them off and reopening shows that a false value is
    // saved too.
    Toggle(f.answers());
    f.Open(5);
    QVERIFY(!f.answers()->isChecked());
    QVERIFY(!f.options().answers);
}

void SheetWindowTest::brokenOrForeignSettingsAreIgnored_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<sheets::SheetOptions>("expected");
    // Most rows expect plain defaults. A file that cannot be read, or whose values fail their
    // checks, must not change the sheet.
    const sheets::SheetOptions defaults;
    // Nul bytes, stray control bytes and invalid UTF-8 around something like a section.
    static constexpr char kGarbage[] = "\x00\xff\xfe[sheet\x00]\n\x01\x02=\x03\n\xc3\x28 count=5";
    // Subtracting one drops only the terminating nul of the literal and keeps the embedded nul
    // bytes. QByteArray built from a bare const char* would stop at the first one.
    QTest::newRow("binary garbage") << QByteArray(kGarbage, sizeof kGarbage - 1) << defaults;
    QTest::newRow("unclosed section") << QByteArray("[sheet\ncount=30\n") << defaults;
    QTest::newRow("another program's settings")
        << QByteArray("[General]\ngeometry=@ByteArray(\\x1\\xd9\\xd0)\n[recent]\nfiles=a, b\n")
        << defaults;
    // Each value here breaks its rule. The kinds list contains 0, and the whole list falls back,
    // not just the 0.
    QTest::newRow("out of range")
        << QByteArray(
               "[sheet]\nkinds=\"0,5\"\ncount=500\npaper=Letter\nanswers=maybe\n"
               "steps=2\n")
        << defaults;
    QTest::newRow("wrong types")
        << QByteArray(
               "[sheet]\nkinds=@ByteArray(\\x1)\ncount=12abc\ntitle=a, b, c\n"
               "answers=@Variant(\\0\\0\\0\\x7f)\n")
        << defaults;
    // A list that names a kind twice is rejected as a whole.
    QTest::newRow("a kind twice") << QByteArray("[sheet]\nkinds=\"2,2\"\n") << defaults;
    QTest::newRow("empty kinds") << QByteArray("[sheet]\nkinds=\ncount=0\n") << defaults;
    // Keys are judged one by one. The kinds 3,1 are kept in the file's order, paper B5 and answers
    // false are kept, while count -4 falls back to 20 and "yes" for steps falls back to false.
    QTest::newRow("good values beside bad")
        << QByteArray("[sheet]\nkinds=\"3,1\"\ncount=-4\npaper=B5\nanswers=false\nsteps=yes\n")
        << Options({3, 1}, 20, sheets::Paper::B5, "", false, false);
}

void SheetWindowTest::brokenOrForeignSettingsAreIgnored() {
    QFETCH(QByteArray, file);
    QFETCH(sheets::SheetOptions, expected);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kalvenor-sheet.conf"));
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    ScriptedUnits numbers({NumberUnit(4242)});
    QSettings settings(path, QSettings::IniFormat);
    // The writer returns an empty optional, which the fixture also uses to mean success. This test
    // never saves.
    SheetWindow window(numbers, settings,
                       [](const auto&, const QString&) { return std::optional<QString>(); });
    QCOMPARE(Choices(window.sheet().options), Choices(expected));
    // Every row expects 20 problems, so a bad count never leaks into the sheet.
    QCOMPARE(window.sheet().problems.size(), std::size_t(expected.count));
}

// Uses kinds {1, 2}, 3 problems and steps on, with answers left on by default.
void SheetWindowTest::copyPutsThePlainTextSheetOnTheClipboard() {
    SheetWindowFixture f(4242);
    Toggle(f.kind(2));
    f.count()->setValue(3);
    Toggle(f.steps());
    // Clearing first makes sure the text checked below came from this click, not an earlier copy.
    QGuiApplication::clipboard()->clear();

    QTest::mouseClick(f.button("copyText"), Qt::LeftButton);

    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied->hasText());
    const QString text = copied->text();
    // The heading shows the number padded to six digits, so 4242 appears as 004242, followed by
    // the instruction and problem (1).
    QVERIFY2(text.startsWith(
                 Utf8("２次方程式　練習プリント　No. 004242\n次の２次方程式を解きなさい。\n(1) ")),
             qPrintable(text));
    QVERIFY(text.contains(Utf8("\n解答\n(1) x = ")));
    QVERIFY(text.contains(Utf8("\n(3) ")));
    // A count of 3 means problem (3) exists and (4) does not.
    QVERIFY(!text.contains(Utf8("\n(4) ")));
    auto options = Options({1, 2}, 3, sheets::Paper::A4, "", true, true);
    options.number = 4242;
    // Options() leaves the number at its default, so 4242 is set before the whole text is compared
    // with SheetText of the same sheet.
    QCOMPARE(text, QString::fromStdString(sheets::SheetText(sheets::MakeSheet(options))));
}

void SheetWindowTest::tabVisitsEveryControlInReadingOrder() {
    SheetWindowFixture f;
    f.window->show();
    // The window must be active before focus and Tab keys take effect.
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.kind(1)->setFocus();

    // The list ends with kind1 again, so Tab must wrap from the preview back to the first control.
    const QStringList expected = {
        QStringLiteral("kind1"),   QStringLiteral("kind2"),   QStringLiteral("kind3"),
        QStringLiteral("kind4"),   QStringLiteral("kind5"),   QStringLiteral("kind6"),
        QStringLiteral("kind7"),   QStringLiteral("kind8"),   QStringLiteral("count"),
        QStringLiteral("paper"),   QStringLiteral("title"),   QStringLiteral("answers"),
        QStringLiteral("steps"),   QStringLiteral("number"),  QStringLiteral("newNumber"),
        QStringLiteral("print"),   QStringLiteral("savePdf"), QStringLiteral("copyText"),
        QStringLiteral("preview"), QStringLiteral("kind1"),
    };
    QStringList visited;
    for (int step = 0; step < expected.size(); ++step) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        // Compound controls take focus in a part of their own: name the control it belongs to.
        while (focus->objectName().isEmpty() && focus->parentWidget()) {
            focus = focus->parentWidget();
        }
        visited << focus->objectName();
        // The Tab key goes to the widget that actually holds focus, not to the named ancestor
        // found above.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
}

void SheetWindowTest::fieldsAreLabelledForScreenReaders_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::newRow("count") << "count" << Utf8("問題数(N):");
    QTest::newRow("paper") << "paper" << Utf8("用紙(P):");
    QTest::newRow("title") << "title" << Utf8("タイトル(T):");
    QTest::newRow("number") << "number" << Utf8("プリント番号(B):");
}

// A screen reader names a field by the label that the accessibility tree pairs with it.
void SheetWindowTest::fieldsAreLabelledForScreenReaders() {
    QFETCH(QString, name);
    QFETCH(QString, label);
    SheetWindowFixture f;
    // The label relation yields pairs whose first item is the label's interface. Exactly one label
    // must be paired with the field.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(f.child<QWidget>(name));
    const auto labels = field->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), label);
}

// Fields are spoken without the colon and shortcut letter their labels show, while check boxes and
// buttons speak their own text as shown.
void SheetWindowTest::screenReadersHearEveryControlsName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("count") << "count" << Utf8("問題数");
    QTest::newRow("title") << "title" << Utf8("タイトル");
    QTest::newRow("number") << "number" << Utf8("プリント番号");
    QTest::newRow("kind 3") << "kind3" << Utf8("3: ax² + bx + c = 0 （整数解）");
    QTest::newRow("steps") << "steps" << Utf8("解き方も載せる(S)");
    QTest::newRow("print") << "print" << Utf8("印刷…");
    QTest::newRow("preview") << "preview" << Utf8("プレビュー");
}

void SheetWindowTest::screenReadersHearEveryControlsName() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    SheetWindowFixture f;
    QCOMPARE(SpokenName(f.child<QWidget>(name)), spoken);
}

// The window is made active so Ctrl+S reaches it as a shortcut.
void SheetWindowTest::ctrlSSavesThePdfWhereTheTeacherChose() {
    SheetWindowFixture f(4242);
    f.count()->setValue(5);
    f.window->show();
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    const QString path = f.folder.filePath(QStringLiteral("class 3.pdf"));
    QString suggested;
    // The handler is armed before the key press, because the save dialog blocks until it closes.
    WhenDialogOpens([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        // The dialog's first selected file, read before anything is typed, is the name the window
        // suggested.
        suggested = files->selectedFiles().value(0);
        TypeIntoFileDialog(files, path);
    });

    QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier);

    // Polls until the writer has been called once.
    QTRY_COMPARE(f.saved.size(), std::size_t(1));
    QCOMPARE(f.saved[0].path, path);
    // The sheet passed to the writer must be the one shown in the window.
    QCOMPARE(f.saved[0].sheet.options, f.options());
    QCOMPARE(f.saved[0].sheet.problems.size(), std::size_t(5));
    // The suggested name carries the sheet number padded to six digits.
    QVERIFY2(suggested.endsWith(Utf8("プリント_004242.pdf")), qPrintable(suggested));
}

void SheetWindowTest::aFailedSaveIsReportedWithItsReason() {
    SheetWindowFixture f;
    // The fixture's writer returns this text, so the save fails with it as the reason.
    f.saveError = Utf8("Permission denied");
    const QString path = f.folder.filePath(QStringLiteral("locked.pdf"));
    QString message;
    WhenDialogOpens([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        TypeIntoFileDialog(files, path);
        // The warning handler is armed inside the file dialog's handler, before Return closes that
        // dialog, so it catches the message box that follows.
        WhenDialogOpens([&](QWidget* warning) {
            auto* box = qobject_cast<QMessageBox*>(warning);
            QVERIFY(box);
            message = box->text();
            box->accept();
        });
    });

    QTest::mouseClick(f.button("savePdf"), Qt::LeftButton);

    // The writer was called exactly once, even though it failed.
    QCOMPARE(f.saved.size(), std::size_t(1));
    // The message must name both the chosen path and the writer's reason.
    QVERIFY2(message.contains(path) && message.contains(Utf8("Permission denied")),
             qPrintable(message));
}

void SheetWindowTest::ctrlPOpensThePrintDialogAndCancelPrintsNothing() {
    SheetWindowFixture f;
    f.window->show();
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    bool sawPrintDialog = false;
    WhenDialogOpens([&](QWidget* dialog) {
        sawPrintDialog = qobject_cast<QPrintDialog*>(dialog) != nullptr;
        // Rejecting the dialog acts as the teacher pressing Cancel.
        qobject_cast<QDialog*>(dialog)->reject();
    });

    QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier);

    QVERIFY(sawPrintDialog);
    // Cancelling the print dialog must not call the PDF writer.
    QCOMPARE(f.saved.size(), std::size_t(0));
}

void SheetWindowTest::qtsOwnDialogsSpeakJapanese() {
    // Qt's own translations must load before the window is built, so the file dialog uses Japanese
    // texts.
    QVERIFY(UseJapaneseQtTexts());
    SheetWindowFixture f;
    QString fileNameLabel;
    WhenDialogOpens([&](QWidget* dialog) {
        fileNameLabel = dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text();
        qobject_cast<QDialog*>(dialog)->reject();
    });
    QTest::mouseClick(f.button("savePdf"), Qt::LeftButton);
    QVERIFY2(fileNameLabel.contains(Utf8("ファイル名")), qPrintable(fileNameLabel));
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(SheetWindowTest)
#include "sheet_window_test.moc"
