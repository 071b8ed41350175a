/*
 * Builds the worksheet window, with the choices on the left and the preview on the right. The
 * constructor loads the kept choices, draws a new sheet number, fills the widgets and makes the
 * first sheet. After that, each widget change runs takeChoices, which reads every widget back into
 * options_, saves them and remakes the sheet, its layout and the preview; kind boxes pass through
 * keepOneKindChecked first. Printing, PDF saving and text copying all work from the last sheet_
 * and layout_, and the number button draws from the same unit source as the first number.
 */
#include "sheet_window.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QValidator>

#include "kinds.h"
#include "sheet_choices.h"
#include "sheet_preview.h"
#include "sheet_printing.h"
#include "text_writer.h"

namespace kalvenor {

namespace {

// A typed or pasted line break or control character would break the text sheet's header line;
// the title field refuses it as it is typed.
class OneLineTitleValidator : public QValidator {
  public:
    using QValidator::QValidator;
    // Returning Invalid, rather than Intermediate, makes the line edit refuse the keystroke or
    // paste, so the text never holds a break.
    State validate(QString& input, int& /*position*/) const override {
        return sheets::IsOneLineTitle(input.toStdString()) ? Acceptable : Invalid;
    }
};

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// A row of the form: the label with its Alt key, the buddy of `field`, which screen readers hear
// by the label's plain words (a combo box would otherwise be heard by its current item).
void AddLabelledRow(QFormLayout& form, const QString& text, char key, QWidget* field,
                    QLayout* row = nullptr) {
    // The text becomes, for example, 問題数(&N):, where & makes N the Alt key that moves focus to the
    // buddy.
    auto* label = new QLabel(QStringLiteral("%1(&%2):").arg(text).arg(QLatin1Char(key)));
    label->setBuddy(field);
    field->setAccessibleName(text);
    // When a row layout is given, as for the number and its button, it takes the field's place
    // beside the label, while the label's buddy stays field.
    if (row) {
        form.addRow(label, row);
    } else {
        form.addRow(label, field);
    }
}

}  // namespace

SheetWindow::SheetWindow(UnitSource& numbers, QSettings& settings, PdfWriter savePdf,
                         QWidget* parent)
    : QWidget(parent), numbers_(numbers), settings_(settings), savePdf_(std::move(savePdf)) {
    setWindowTitle(Utf8("２次方程式のプリント"));

    auto* columns = new QHBoxLayout(this);
    columns->addWidget(makeChoices());
    columns->addWidget(makePreview(), 1);
    // Room for a page of the preview at a size where the problems can be read.
    resize(1000, 780);

    options_ = LoadSheetChoices(settings_);
    options_.number = sheets::DrawSheetNumber(numbers_);
    // showChoices blocks the widgets' signals, so filling them runs no takeChoices; remakeSheet
    // makes the first sheet directly instead.
    showChoices(options_);
    remakeSheet();
}

QWidget* SheetWindow::makeChoices() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(makeKinds());

    auto* form = new QFormLayout;
    count_ = new QSpinBox;
    count_->setObjectName(QStringLiteral("count"));
    // Uses the same kCountLimits the loader checks, so a loaded count always fits the box.
    count_->setRange(int(sheets::kCountLimits.low), int(sheets::kCountLimits.high));
    count_->setSuffix(Utf8(" 問"));
    AddLabelledRow(*form, Utf8("問題数"), 'N', count_);

    paper_ = new QComboBox;
    paper_->setObjectName(QStringLiteral("paper"));
    for (const sheets::PaperInfo& info : sheets::kPapers) {
        // Each item carries its Paper value as data, which showChoices looks up with findData and
        // takeChoices reads back.
        paper_->addItem(QLatin1String(info.label), int(info.paper));
    }
    AddLabelledRow(*form, Utf8("用紙"), 'P', paper_);

    title_ = new QLineEdit;
    title_->setObjectName(QStringLiteral("title"));
    // The default title shows greyed in an empty field, and the empty field itself then stores an
    // empty title.
    title_->setPlaceholderText(Utf8(sheets::kDefaultTitle));
    title_->setValidator(new OneLineTitleValidator(title_));
    AddLabelledRow(*form, Utf8("タイトル"), 'T', title_);

    answers_ = new QCheckBox(Utf8("解答ページをつける(&A)"));
    answers_->setObjectName(QStringLiteral("answers"));
    form->addRow(answers_);
    steps_ = new QCheckBox(Utf8("解き方も載せる(&S)"));
    steps_->setObjectName(QStringLiteral("steps"));
    form->addRow(steps_);

    number_ = new QSpinBox;
    number_->setObjectName(QStringLiteral("number"));
    number_->setRange(int(sheets::kNumberLimits.low), int(sheets::kNumberLimits.high));
    auto* newNumber = makeButton(Utf8("新しい番号(&R)"), "newNumber");
    connect(newNumber, &QPushButton::clicked, this, &SheetWindow::drawNewNumber);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(number_, 1);
    numberRow->addWidget(newNumber);
    AddLabelledRow(*form, Utf8("プリント番号"), 'B', number_, numberRow);
    column->addLayout(form);

    // Every change, down to one keystroke in the title or one step of a spin box, saves the
    // choices and remakes the whole sheet.
    for (QSpinBox* box : {count_, number_}) {
        connect(box, &QSpinBox::valueChanged, this, &SheetWindow::takeChoices);
    }
    connect(paper_, &QComboBox::currentIndexChanged, this, &SheetWindow::takeChoices);
    connect(title_, &QLineEdit::textChanged, this, &SheetWindow::takeChoices);
    for (QCheckBox* box : {answers_, steps_}) {
        connect(box, &QCheckBox::toggled, this, &SheetWindow::takeChoices);
    }

    column->addStretch(1);
    column->addWidget(makeOutputs());
    return panel;
}

QWidget* SheetWindow::makeKinds() {
    auto* group = new QGroupBox(Utf8("問題の種類"));
    auto* column = new QVBoxLayout(group);
    for (const sheets::Kind& kind : sheets::Kinds()) {
        // The kind's number doubles as its Alt key while there are keys to give.
        const QString number = QString::number(kind.number);
        // Kind 3 reads "&3: …" with Alt+3; kind 12 reads "12: …" with no key.
        auto* box = new QCheckBox(QStringLiteral("%1%2: %3")
                                      .arg(kind.number < 10 ? QStringLiteral("&") : QString(),
                                           number, QString::fromUtf8(kind.caption)));
        box->setObjectName(QStringLiteral("kind") + number);
        // Kind boxes go through keepOneKindChecked, which may refuse the change, before
        // takeChoices runs.
        connect(box, &QCheckBox::toggled, this, &SheetWindow::keepOneKindChecked);
        column->addWidget(box);
        // kinds_ keeps the order of Kinds(), which showChoices and takeChoices index in parallel.
        kinds_.push_back(box);
    }
    return group;
}

QWidget* SheetWindow::makeOutputs() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    // Print and save have no & key: the window-wide actions below give them the platform's print
    // and save shortcuts, which the tooltips show.
    auto* print = makeButton(Utf8("印刷…"), "print");
    auto* save = makeButton(Utf8("PDFに保存…"), "savePdf");
    auto* copy = makeButton(Utf8("テキストをコピー(&C)"), "copyText");
    connect(print, &QPushButton::clicked, this, &SheetWindow::printSheet);
    connect(save, &QPushButton::clicked, this, &SheetWindow::saveAsPdf);
    connect(copy, &QPushButton::clicked, this, &SheetWindow::copyText);
    print->setToolTip(
        Utf8("印刷 (%1)")
            .arg(QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText)));
    save->setToolTip(Utf8("PDFに保存 (%1)")
                         .arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)));
    for (QPushButton* button : {print, save, copy}) {
        column->addWidget(button);
    }

    // Actions added to the window fire their shortcuts wherever focus lies inside it.
    auto* printAction = new QAction(this);
    printAction->setShortcut(QKeySequence::Print);
    connect(printAction, &QAction::triggered, this, &SheetWindow::printSheet);
    auto* saveAction = new QAction(this);
    saveAction->setShortcut(QKeySequence::Save);
    connect(saveAction, &QAction::triggered, this, &SheetWindow::saveAsPdf);
    addActions({printAction, saveAction});
    return panel;
}

QWidget* SheetWindow::makePreview() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    pageCount_ = new QLabel;
    pageCount_->setObjectName(QStringLiteral("pageCount"));
    column->addWidget(pageCount_);

    preview_ = new SheetPreview;
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setAccessibleName(Utf8("プレビュー"));
    preview_->setMinimumSize(420, 560);
    column->addWidget(preview_, 1);
    pageCount_->setBuddy(preview_);
    return panel;
}

QPushButton* SheetWindow::makeButton(const QString& text, const char* name) {
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

void SheetWindow::showChoices(const sheets::SheetOptions& options) {
    for (std::size_t index = 0; index < kinds_.size(); ++index) {
        // Each box is blocked while it is set, so neither keepOneKindChecked nor takeChoices runs
        // while the boxes are filled.
        const QSignalBlocker blocker(kinds_[index]);
        kinds_[index]->setChecked(std::ranges::find(options.kinds, sheets::Kinds()[index].number) !=
                                  options.kinds.end());
    }
    // One blocker per widget, all held until the function returns.
    const QSignalBlocker blockers[] = {QSignalBlocker(count_), QSignalBlocker(paper_),
                                       QSignalBlocker(title_), QSignalBlocker(answers_),
                                       QSignalBlocker(steps_), QSignalBlocker(number_)};
    count_->setValue(options.count);
    paper_->setCurrentIndex(paper_->findData(int(options.paper)));
    title_->setText(QString::fromStdString(options.title));
    answers_->setChecked(options.answers);
    steps_->setChecked(options.steps);
    // Set here as well, since takeChoices, which otherwise ties steps to answers, does not run.
    steps_->setEnabled(options.answers);
    number_->setValue(int(options.number));
}

void SheetWindow::keepOneKindChecked() {
    // sender() is the box just toggled, which is the one put back if it was the last checked.
    auto* box = qobject_cast<QCheckBox*>(sender());
    const bool anyChecked =
        std::ranges::any_of(kinds_, [](QCheckBox* kind) { return kind->isChecked(); });
    if (!anyChecked && box) {
        // The last kind cannot go: a sheet needs problems of some kind.
        const QSignalBlocker blocker(box);
        // Blocked so that the re-check does not come back here; options_ stays as it was.
        box->setChecked(true);
        return;
    }
    takeChoices();
}

void SheetWindow::takeChoices() {
    // Kinds are stored in the order of Kinds(), not in the order they were ticked.
    options_.kinds.clear();
    for (std::size_t index = 0; index < kinds_.size(); ++index) {
        if (kinds_[index]->isChecked()) {
            options_.kinds.push_back(sheets::Kinds()[index].number);
        }
    }
    options_.count = count_->value();
    options_.paper = sheets::Paper(paper_->currentData().toInt());
    // Trimmed, so a title of spaces alone is stored empty.
    options_.title = title_->text().trimmed().toStdString();
    options_.answers = answers_->isChecked();
    options_.steps = steps_->isChecked();
    // Worked solutions live on the answer page; without it the switch has nothing to change.
    steps_->setEnabled(options_.answers);
    options_.number = std::uint32_t(number_->value());
    SaveSheetChoices(settings_, options_);
    remakeSheet();
}

void SheetWindow::remakeSheet() {
    // sheet_ and layout_ are kept for output: the PDF and the text come from sheet_, and printing
    // comes from layout_, so each matches the preview.
    sheet_ = sheets::MakeSheet(options_);
    layout_ = pages::LayOutSheet(sheet_);
    preview_->showSheet(layout_);

    const int pages = int(layout_.pages.size());
    // A three-page sheet reads プレビュー（全 3 ページ）.
    pageCount_->setText(Utf8("プレビュー（全 %1 ページ）").arg(pages));
    // Screen readers say a label again only when told that its name changed.
    QAccessibleEvent announce(pageCount_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&announce);
    preview_->setAccessibleDescription(Utf8("全 %1 ページ").arg(pages));
    emit previewUpdated();
}

void SheetWindow::drawNewNumber() {
    // setValue emits valueChanged, so the new number reaches takeChoices and remakes the sheet; a
    // draw equal to the current number emits nothing and changes nothing.
    number_->setValue(int(sheets::DrawSheetNumber(numbers_)));
}

void SheetWindow::printSheet() {
    QPrinter printer(QPrinter::HighResolution);
    // The sheet's paper is set before the dialog opens, so the dialog starts from it; if other
    // paper is picked there, PrintSheet scales the pages into it.
    PreparePrinter(printer, layout_);
    printer.setDocName(QString::fromStdString(sheets::SheetTitle(options_)));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(Utf8("印刷"));
    // Cancelling prints nothing and shows no message.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (!PrintSheet(layout_, printer)) {
        QMessageBox::warning(
            this, Utf8("印刷"),
            Utf8("プリンター「%1」で印刷できませんでした。").arg(printer.printerName()));
    }
}

void SheetWindow::saveAsPdf() {
    // Documents where the desktop made that folder; a bare system has only the home folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    // The suggested name is プリント_ followed by SheetNumberDigits' text and .pdf, in the folder
    // chosen above.
    const QString suggested = QDir(folder).filePath(
        Utf8("プリント_%1.pdf")
            .arg(QString::fromStdString(sheets::SheetNumberDigits(options_.number))));
    const QString path =
        QFileDialog::getSaveFileName(this, Utf8("PDFに保存"), suggested, Utf8("PDF (*.pdf)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) {
        return;
    }
    // savePdf_ gives an error text on failure and nothing on success; the window only reports it.
    if (const auto error = savePdf_(sheet_, path)) {
        QMessageBox::warning(this, Utf8("PDFに保存"),
                             Utf8("%1 に保存できませんでした: %2").arg(path, *error));
    }
}

void SheetWindow::copyText() {
    // Copies sheet_, which every change remakes, so the text is the sheet that the preview shows.
    QGuiApplication::clipboard()->setText(QString::fromStdString(sheets::SheetText(sheet_)));
}

}  // namespace kalvenor
