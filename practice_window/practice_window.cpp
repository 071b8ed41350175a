/*
 * Runs practice rounds in one window on three stacked screens: choosing the kinds, count and
 * number; solving one problem at a time; and a table of results. The choice becomes problems
 * through RoundProblems, and those are held in a PracticeRound. After each action the window reads
 * that round back to set its labels, buttons and worked lines. The solving and result screens are
 * built on first use and then reused. Each check, each newly shown solution and each round's start
 * and end are handed to recorder_. The record dialog reads the same PracticeRecord. Controls whose
 * text changes are announced to screen readers.
 */
#include "practice_window.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "math_view.h"
#include "practice_record.h"
#include "random_source.h"
#include "record_view.h"
#include "text_writer.h"

namespace kalvenor {

namespace {

// Plain text of a math line, used for accessible descriptions and for the results table cells.
QString PlainText(const sheets::MathLine& line) {
    return QString::fromStdString(sheets::MathLineText(line));
}

// Only the three named verdicts get their own colour; any other verdict, the empty one included,
// gets the neutral grey.
QString VerdictColour(const QString& verdict) {
    if (verdict == kCorrect) {
        return QStringLiteral("#1b7a2e");
    }
    if (verdict == kWrong) {
        return QStringLiteral("#b3261e");
    }
    if (verdict == kUnfinished) {
        return QStringLiteral("#9a5b00");
    }
    return QStringLiteral("#44474f");
}

// A white panel with a thin edge, as paper lies on the desk: the equation and the worked lines.
QFrame* Card(QWidget* content) {
    auto* card = new QFrame;
    card->setFrameShape(QFrame::StyledPanel);
    card->setAutoFillBackground(true);
    card->setBackgroundRole(QPalette::Base);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(content);
    return card;
}

// The font is taken by value, so the caller's widget keeps its own. bold defaults to false, which
// also clears bold on a font that had it.
QFont Scaled(QFont font, qreal factor, bool bold = false) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

}  // namespace

// One timer, started on the first call and shared by every later call, so the values count from
// that first call rather than from program start.
std::int64_t PracticeWindow::SteadyMilliseconds() {
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer.elapsed();
}

PracticeWindow::PracticeWindow(PracticeRecord* record, UnitSource& numbers,
                               PracticeRound::Checker checker, PracticeRound::Clock clock,
                               QWidget* parent)
    : QWidget(parent),
      recorder_(record),
      record_(record),
      numbers_(numbers),
      checker_(std::move(checker)),
      clock_(std::move(clock)) {
    setWindowTitle(QStringLiteral("２次方程式の練習"));
    screens_ = new QStackedWidget;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(screens_);
    // Only the choosing screen is built before the window first shows: each size and weight of
    // text the other screens use loads a font of its own, which would hold up the first paint
    // for screens the student may not reach. They are built when first shown.
    choose_ = makeChooseScreen();
    screens_->addWidget(choose_);
    // drawNewNumber and start_ both need the widgets makeChooseScreen created, so they must come
    // after it.
    resize(820, 620);
    drawNewNumber();
    start_->setFocus();
}

PracticeWindow::~PracticeWindow() = default;

// A screen reader says a label again only when told that it changed.
void PracticeWindow::announce(QWidget* control) {
    // These controls carry their changing text in the accessible description as well as the name,
    // so both events are raised. The announced signal then tells any listener which control was
    // read out.
    QAccessibleEvent description(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
    QAccessibleEvent name(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    emit announced(control);
}

PracticeWindow::Screen PracticeWindow::screen() const {
    const QWidget* shown = screens_->currentWidget();
    // Anything other than solve_ or result_ counts as Choose, including before those screens have
    // been built, while their pointers are still null.
    return shown == solve_ ? Screen::Solve : shown == result_ ? Screen::Result : Screen::Choose;
}

QPushButton* PracticeWindow::makeButton(const QString& text, const char* name) {
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    // Return is handled by the answer field and by the start action, not by whichever button
    // happens to be focused.
    button->setAutoDefault(false);
    return button;
}

// ------------------------------------------------------------------------------------ choosing

QWidget* PracticeWindow::makeChooseScreen() {
    auto* screen = new QWidget;
    auto* column = new QVBoxLayout(screen);

    auto* heading = new QLabel(QStringLiteral("２次方程式の練習"));
    heading->setFont(Scaled(heading->font(), 1.6, true));
    column->addWidget(heading);
    auto* lead = new QLabel(
        QStringLiteral("問題の種類と数を選んで「始める」を押してください。"
                       "プリントと同じ番号を入れると、そのプリントと同じ問題が出ます。"));
    lead->setWordWrap(true);
    column->addWidget(lead);

    auto* group = new QGroupBox(QStringLiteral("問題の種類"));
    auto* kinds = new QVBoxLayout(group);
    for (const sheets::Kind& kind : sheets::Kinds()) {
        // The kind's number doubles as its Alt key while there are keys to give.
        const QString number = QString::number(kind.number);
        // Kinds 1 to 9 get "&" before their number, so kind 3 reads "&3: …" and answers to Alt+3;
        // kinds from 10 up have no key.
        auto* box = new QCheckBox(QStringLiteral("%1%2: %3")
                                      .arg(kind.number < 10 ? QStringLiteral("&") : QString(),
                                           number, QString::fromUtf8(kind.caption)));
        box->setObjectName(QStringLiteral("kind") + number);
        // Only kind 1 starts checked, the same as RoundChoice's default.
        box->setChecked(kind.number == 1);
        connect(box, &QCheckBox::toggled, this, &PracticeWindow::keepOneKindChecked);
        kinds->addWidget(box);
        kinds_.push_back(box);
    }
    column->addWidget(group);

    auto* form = new QFormLayout;
    count_ = new QSpinBox;
    count_->setObjectName(QStringLiteral("count"));
    count_->setRange(int(kRoundCountLimits.low), int(kRoundCountLimits.high));
    count_->setValue(kDefaultRoundCount);
    count_->setSuffix(QStringLiteral(" 問"));
    count_->setAccessibleName(QStringLiteral("問題数"));
    auto* countLabel = new QLabel(QStringLiteral("問題数(&N):"));
    countLabel->setBuddy(count_);
    form->addRow(countLabel, count_);

    number_ = new QSpinBox;
    number_->setObjectName(QStringLiteral("number"));
    number_->setRange(int(sheets::kNumberLimits.low), int(sheets::kNumberLimits.high));
    number_->setAccessibleName(QStringLiteral("練習番号"));
    auto* newNumber = makeButton(QStringLiteral("新しい番号(&R)"), "newNumber");
    connect(newNumber, &QPushButton::clicked, this, &PracticeWindow::drawNewNumber);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(number_, 1);
    numberRow->addWidget(newNumber);
    auto* numberLabel = new QLabel(QStringLiteral("練習番号(&B):"));
    numberLabel->setBuddy(number_);
    form->addRow(numberLabel, numberRow);
    column->addLayout(form);
    column->addStretch(1);

    auto* buttons = new QHBoxLayout;
    auto* recordButton = makeButton(QStringLiteral("記録(&K)"), "record");
    connect(recordButton, &QPushButton::clicked, this, &PracticeWindow::openRecord);
    start_ = makeButton(QStringLiteral("始める(&S)"), "start");
    start_->setFont(Scaled(start_->font(), 1.2, true));
    start_->setMinimumWidth(160);
    connect(start_, &QPushButton::clicked, this, &PracticeWindow::startFromChoices);
    buttons->addWidget(recordButton);
    buttons->addStretch(1);
    buttons->addWidget(start_);
    column->addLayout(buttons);

    // Return anywhere on the choosing screen starts, as a dialog's default button would.
    auto* startAction = new QAction(screen);
    // Both the main Return key and keypad Enter start. The shortcut context limits this to the
    // choosing screen, so Return on the solving screen still reaches the answer field.
    startAction->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    startAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(startAction, &QAction::triggered, this, &PracticeWindow::startFromChoices);
    screen->addAction(startAction);
    return screen;
}

// sender() is null when this is called directly rather than from a toggle, and then nothing is
// rechecked.
void PracticeWindow::keepOneKindChecked() {
    auto* box = qobject_cast<QCheckBox*>(sender());
    const bool anyChecked =
        std::ranges::any_of(kinds_, [](QCheckBox* kind) { return kind->isChecked(); });
    if (!anyChecked && box) {
        // The last kind cannot go: a round needs problems of some kind.
        const QSignalBlocker blocker(box);
        // Rechecked with signals blocked, so this slot is not entered again and nothing listening
        // to toggled sees the box come back.
        box->setChecked(true);
    }
}

void PracticeWindow::drawNewNumber() {
    number_->setValue(int(sheets::DrawSheetNumber(numbers_)));
}

void PracticeWindow::startFromChoices() {
    RoundChoice choice;
    choice.kinds.clear();
    // The index into sheets::Kinds() matches kinds_ because the boxes were created in that same
    // order.
    for (std::size_t index = 0; index < kinds_.size(); ++index) {
        if (kinds_[index]->isChecked()) {
            choice.kinds.push_back(sheets::Kinds()[index].number);
        }
    }
    choice.count = count_->value();
    choice.number = std::uint32_t(number_->value());
    startRound(choice);
}

void PracticeWindow::startRound(const RoundChoice& choice) {
    choice_ = choice;
    // The choosing screen shows what is being practised, for もう一度 and 新しい練習 later.
    for (std::size_t index = 0; index < kinds_.size(); ++index) {
        // Each box is set with its signals blocked, so keepOneKindChecked cannot recheck a box
        // partway through, when every box may briefly be unchecked.
        const QSignalBlocker blocker(kinds_[index]);
        kinds_[index]->setChecked(std::ranges::find(choice.kinds, sheets::Kinds()[index].number) !=
                                  choice.kinds.end());
    }
    count_->setValue(choice.count);
    number_->setValue(int(choice.number));
    // choice_ has to be set first, because begin passes it to recorder_.started.
    begin(RoundProblems(choice));
}

void PracticeWindow::openRecord() {
    // Without a record the 記録 button does nothing.
    if (record_ == nullptr) {
        return;
    }
    // A dialog that is already open is reloaded and brought forward rather than a second one being
    // made.
    if (recordWindow_) {
        recordWindow_->findChild<RecordView*>()->reload();
        recordWindow_->raise();
        recordWindow_->activateWindow();
        return;
    }
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("recordWindow"));
    // The dialog frees itself when it is closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("記録 — ２次方程式の練習"));
    auto* column = new QVBoxLayout(dialog);
    column->addWidget(new RecordView(*record_, dialog), 1);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close);
    close->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
    // The Close button emits rejected, which closes the dialog.
    connect(close, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(close);
    dialog->resize(820, 620);
    recordWindow_ = dialog;
    dialog->show();
}

// ------------------------------------------------------------------------------------- solving

QWidget* PracticeWindow::makeSolveScreen() {
    auto* screen = new QWidget;
    auto* column = new QVBoxLayout(screen);

    progress_ = new QLabel;
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setFont(Scaled(progress_->font(), 1.2, true));
    column->addWidget(progress_);

    question_ = new MathView(2.6, MathView::Alignment::Centre);
    question_->setObjectName(QStringLiteral("question"));
    question_->setAccessibleName(QStringLiteral("問題"));
    question_->setMinimumHeight(110);
    column->addWidget(Card(question_), 2);
    column->addSpacing(8);

    auto* answerRow = new QHBoxLayout;
    auto* answerLabel = new QLabel(QStringLiteral("答え(&A):"));
    answerLabel->setFont(Scaled(answerLabel->font(), 1.2));
    answer_ = new QLineEdit;
    answer_->setObjectName(QStringLiteral("answer"));
    answer_->setAccessibleName(QStringLiteral("答え"));
    answer_->setPlaceholderText(QStringLiteral("例: x = −2 ± √3"));
    answer_->setFont(Scaled(answer_->font(), 1.5));
    answer_->setMinimumHeight(44);
    answerLabel->setBuddy(answer_);
    // Return in the answer field either checks the answer or moves on, depending on whether it
    // stands; see returnPressed.
    connect(answer_, &QLineEdit::returnPressed, this, &PracticeWindow::returnPressed);
    answerRow->addWidget(answerLabel);
    answerRow->addWidget(answer_, 1);
    column->addLayout(answerRow);

    // Signs a keyboard has no key for, put in where the cursor is.
    struct Insert {
        const char* text;
        const char* name;
        const char* spoken;
    };
    // text is what a button inserts and shows, name is its object name, and spoken is its
    // accessible name and tooltip.
    static constexpr Insert kInserts[] = {
        {"√", "insertRoot", "ルートを入れる"},
        {"±", "insertPlusMinus", "プラスマイナスを入れる"},
        {"−", "insertMinus", "マイナスを入れる"},
        {"/", "insertSlash", "分数の線を入れる"},
        {"、", "insertComma", "区切りの読点を入れる"},
    };
    auto* inserts = new QHBoxLayout;
    for (const Insert& insert : kInserts) {
        const QString text = QString::fromUtf8(insert.text);
        auto* button = makeButton(text, insert.name);
        button->setAccessibleName(QString::fromUtf8(insert.spoken));
        button->setToolTip(QString::fromUtf8(insert.spoken));
        button->setFont(Scaled(button->font(), 1.3));
        button->setMinimumSize(64, 36);
        // Each lambda captures its own copy of the sign it inserts.
        connect(button, &QPushButton::clicked, this, [this, text] { insertText(text); });
        inserts->addWidget(button);
        inserts_.push_back(button);
    }
    inserts->addStretch(1);
    column->addLayout(inserts);

    auto* actions = new QHBoxLayout;
    check_ = makeButton(QStringLiteral("答え合わせ"), "check");
    check_->setToolTip(QStringLiteral("答え合わせ (Enter)"));
    hint_ = makeButton(QStringLiteral("ヒント(&H)"), "hint");
    solution_ = makeButton(QStringLiteral("解き方を見る(&W)"), "solution");
    next_ = makeButton(QStringLiteral("次へ(&N)"), "next");
    connect(check_, &QPushButton::clicked, this, &PracticeWindow::checkTyped);
    connect(hint_, &QPushButton::clicked, this, &PracticeWindow::showHint);
    connect(solution_, &QPushButton::clicked, this, &PracticeWindow::showSolution);
    connect(next_, &QPushButton::clicked, this, &PracticeWindow::nextProblem);
    check_->setFont(Scaled(check_->font(), 1.0, true));
    for (QPushButton* button : {check_, hint_, solution_, next_}) {
        button->setMinimumHeight(36);
        button->setMinimumWidth(120);
        actions->addWidget(button);
    }
    actions->addStretch(1);
    column->addLayout(actions);

    verdict_ = new QLabel;
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setAccessibleName(QStringLiteral("判定"));
    verdict_->setFont(Scaled(verdict_->font(), 1.6, true));
    // Plain text, so a verdict or reason containing markup characters is shown exactly as written.
    verdict_->setTextFormat(Qt::PlainText);
    reason_ = new QLabel;
    reason_->setObjectName(QStringLiteral("reason"));
    reason_->setAccessibleName(QStringLiteral("説明"));
    reason_->setTextFormat(Qt::PlainText);
    reason_->setWordWrap(true);
    reason_->setFont(Scaled(reason_->font(), 1.15));
    auto* verdictRow = new QHBoxLayout;
    verdictRow->setContentsMargins(0, 8, 0, 8);
    verdictRow->addWidget(verdict_);
    verdictRow->addSpacing(16);
    verdictRow->addWidget(reason_, 1);
    verdict_->setMinimumHeight(40);
    column->addLayout(verdictRow);

    stepsHeading_ = new QLabel(QStringLiteral("解き方"));
    stepsHeading_->setFont(Scaled(stepsHeading_->font(), 1.0, true));
    column->addWidget(stepsHeading_);
    steps_ = new MathView(1.6, MathView::Alignment::Left);
    steps_->setObjectName(QStringLiteral("steps"));
    steps_->setAccessibleName(QStringLiteral("解き方"));
    stepsCard_ = Card(steps_);
    column->addWidget(stepsCard_, 3);
    // Takes the same stretch as the steps card and is shown only while the card is hidden, so the
    // controls above do not move when worked lines first appear.
    stepsSpace_ = new QWidget;
    column->addWidget(stepsSpace_, 3);
    return screen;
}

void PracticeWindow::begin(std::vector<sheets::SheetProblem> problems) {
    // Each call replaces the previous round, giving the new one its own copy of the checker and
    // the clock.
    round_ = std::make_unique<PracticeRound>(std::move(problems), checker_, clock_);
    recorder_.started(choice_, round_->count());
    // The solving screen is built for the first round and then reused for every later round.
    if (solve_ == nullptr) {
        solve_ = makeSolveScreen();
        screens_->addWidget(solve_);
    }
    screens_->setCurrentWidget(solve_);
    showProblem();
}

void PracticeWindow::showProblem() {
    const ProblemState& problem = round_->current();
    // position() starts from 0, so the third problem of ten shows "(3/10)".
    progress_->setText(QStringLiteral("(%1/%2)").arg(round_->position() + 1).arg(round_->count()));
    progress_->setAccessibleName(
        QStringLiteral("%1問目 / 全%2問").arg(round_->position() + 1).arg(round_->count()));
    question_->setLines({problem.problem.question});
    question_->setAccessibleDescription(PlainText(problem.problem.question));
    announce(question_);
    // The field is opened for typing here; showVerdict below makes it read-only again if the
    // problem's answer already stands.
    answer_->clear();
    answer_->setReadOnly(false);
    answer_->setFocus();
    // On the last problem the button leads to the results instead of the next problem.
    next_->setText(round_->position() + 1 == round_->count() ? QStringLiteral("結果へ(&N)")
                                                             : QStringLiteral("次へ(&N)"));
    showVerdict();
    showSteps();
}

void PracticeWindow::showVerdict() {
    const ProblemState& problem = round_->current();
    const CheckResult& result = problem.result;
    verdict_->setText(result.verdict);
    verdict_->setAccessibleDescription(result.verdict);
    verdict_->setStyleSheet(QStringLiteral("color: %1;").arg(VerdictColour(result.verdict)));
    reason_->setText(result.reason);
    reason_->setAccessibleDescription(result.reason);
    const bool stands = problem.stands();
    // A standing answer locks the field, the insert buttons and 答え合わせ. 解き方を見る stays enabled until
    // the solution has been shown, even after a standing answer.
    answer_->setReadOnly(stands);
    for (QPushButton* button : inserts_) {
        button->setEnabled(!stands);
    }
    check_->setEnabled(!stands);
    solution_->setEnabled(!problem.solutionShown);
    // Nothing is announced before the first check, while the verdict is still empty.
    if (!result.verdict.isEmpty()) {
        announce(verdict_);
        announce(reason_);
    }
}

void PracticeWindow::showSteps() {
    std::vector<sheets::MathLine> shown = round_->shownSteps();
    const ProblemState& problem = round_->current();
    // Uses the same bound as PracticeRound::showHint: with 4 steps the button is on at 0, 1 and 2
    // hints and off at 3.
    hint_->setEnabled(!problem.stands() && problem.hints + 1 < int(problem.problem.steps.size()));
    stepsHeading_->setVisible(!shown.empty());
    stepsCard_->setVisible(!shown.empty());
    stepsSpace_->setVisible(shown.empty());
    QStringList text;
    for (const sheets::MathLine& line : shown) {
        text << PlainText(line);
    }
    steps_->setAccessibleDescription(text.join(QLatin1Char('\n')));
    steps_->setLines(std::move(shown));
    if (!text.isEmpty()) {
        announce(steps_);
    }
}

void PracticeWindow::returnPressed() {
    // Once the answer stands, Return moves on, so pressing Return twice checks an answer and then
    // goes to the next problem.
    if (round_->current().stands()) {
        nextProblem();
    } else {
        checkTyped();
    }
}

void PracticeWindow::checkTyped() {
    // Stops a standing answer from being checked again or handed to the recorder a second time.
    if (round_->current().stands()) {
        return;
    }
    round_->check(answer_->text());
    showVerdict();
    showSteps();
    answer_->setFocus();
    // Handed to the recorder after every check, whether or not the answer stands.
    recordShownAnswer();
}

void PracticeWindow::showHint() {
    if (round_->showHint()) {
        showSteps();
    }
    answer_->setFocus();
}

void PracticeWindow::showSolution() {
    // A solution shown after an answer already stands changes no verdict, so nothing new is
    // recorded.
    const bool stoodBefore = round_->current().stands();
    round_->showSolution();
    showVerdict();
    showSteps();
    answer_->setFocus();
    if (!stoodBefore) {
        recordShownAnswer();
    }
}

// The verdict goes on screen before the answer is committed, which waits for the disk: the
// student reads it a frame sooner. The commit still ends before this returns, so nothing the
// student does next can come before it, and no checked answer goes unrecorded.
void PracticeWindow::recordShownAnswer() {
    // Laid out first, so that the frame shown is the one that stays.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // repaint draws the verdict now rather than on a later event, so it is visible while
    // answered() waits for its commit.
    verdict_->repaint();
    recorder_.answered(*round_);
}

void PracticeWindow::nextProblem() {
    // Moves on even when the problem was never checked; such a problem keeps an empty verdict and
    // is listed as 未回答.
    round_->next();
    if (round_->finished()) {
        // The recorder is told the round is over before the results are drawn.
        recorder_.finished(*round_);
        showResult();
    } else {
        showProblem();
    }
}

void PracticeWindow::insertText(const QString& text) {
    // Nothing is inserted once the answer stands. Focus goes back to the field either way, so
    // typing can continue straight away.
    if (!answer_->isReadOnly()) {
        answer_->insert(text);
    }
    answer_->setFocus();
}

// -------------------------------------------------------------------------------------- result

QWidget* PracticeWindow::makeResultScreen() {
    auto* screen = new QWidget;
    auto* column = new QVBoxLayout(screen);

    auto* heading = new QLabel(QStringLiteral("結果"));
    heading->setFont(Scaled(heading->font(), 1.6, true));
    column->addWidget(heading);

    auto* figures = new QHBoxLayout;
    score_ = new QLabel;
    score_->setObjectName(QStringLiteral("score"));
    score_->setFont(Scaled(score_->font(), 1.5, true));
    time_ = new QLabel;
    time_->setObjectName(QStringLiteral("time"));
    time_->setFont(Scaled(time_->font(), 1.2));
    hints_ = new QLabel;
    hints_->setObjectName(QStringLiteral("hintsUsed"));
    hints_->setFont(Scaled(hints_->font(), 1.2));
    figures->addWidget(score_);
    figures->addSpacing(24);
    figures->addWidget(time_);
    figures->addSpacing(24);
    figures->addWidget(hints_);
    figures->addStretch(1);
    column->addLayout(figures);

    table_ = new QTableWidget(0, 4);
    table_->setObjectName(QStringLiteral("results"));
    table_->setAccessibleName(QStringLiteral("問題ごとの結果"));
    table_->setHorizontalHeaderLabels({QStringLiteral("問題"), QStringLiteral("あなたの答え"),
                                       QStringLiteral("判定"), QStringLiteral("教科書の答え")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table instead of moving from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->setVisible(false);
    // The equations and answers share the width; the verdict takes what its word needs.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every column first stretches, then the verdict column alone is switched to fit its contents.
    table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    table_->setFont(Scaled(table_->font(), 1.1));
    column->addWidget(table_, 1);

    auto* buttons = new QHBoxLayout;
    again_ = makeButton(QStringLiteral("もう一度(&A)"), "again");
    missed_ = makeButton(QStringLiteral("まちがえた問題だけ(&M)"), "missed");
    newPractice_ = makeButton(QStringLiteral("新しい練習(&P)"), "newPractice");
    connect(again_, &QPushButton::clicked, this, &PracticeWindow::again);
    connect(missed_, &QPushButton::clicked, this, &PracticeWindow::onlyMissed);
    connect(newPractice_, &QPushButton::clicked, this, &PracticeWindow::newPractice);
    for (QPushButton* button : {again_, missed_, newPractice_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    column->addLayout(buttons);
    return screen;
}

void PracticeWindow::showResult() {
    if (result_ == nullptr) {
        result_ = makeResultScreen();
        screens_->addWidget(result_);
    }
    score_->setText(QStringLiteral("%1問中 %2問 正解").arg(round_->count()).arg(round_->score()));
    time_->setText(QStringLiteral("時間 %1").arg(DurationText(round_->elapsedMilliseconds())));
    hints_->setText(QStringLiteral("ヒント %1回").arg(round_->hintsUsed()));

    const auto& problems = round_->problems();
    table_->setRowCount(int(problems.size()));
    for (int row = 0; row < int(problems.size()); ++row) {
        const ProblemState& problem = problems[std::size_t(row)];
        // A shown solution wins over any checked verdict, and a problem never checked shows 未回答. A
        // verdict that never stood, such as もう少し, is shown as it was given.
        const QString verdict = problem.solutionShown ? QStringLiteral("解き方を見た")
                                : problem.result.verdict.isEmpty() ? QStringLiteral("未回答")
                                                                   : problem.result.verdict;
        const QString cells[] = {QStringLiteral("%1  %2").arg(
                                     QString::fromStdString(sheets::ProblemLabel(std::size_t(row))),
                                     PlainText(problem.problem.question)),
                                 problem.answer, verdict, PlainText(problem.problem.answer)};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == 2) {
                // Only a standing 正解 is coloured as correct; every other row, 未回答 and もう少し
                // included, takes the wrong colour.
                item->setForeground(QColor(VerdictColour(problem.correct() ? kCorrect : kWrong)));
            }
            table_->setItem(row, column, item);
        }
    }
    // Disabled when every problem was right. onlyMissed also refuses an empty list.
    missed_->setEnabled(round_->score() < round_->count());
    screens_->setCurrentWidget(result_);
    again_->setFocus();
    announce(score_);
}

void PracticeWindow::again() {
    // Replays the same problems in the same order, with fresh states, a fresh clock start and a
    // new recorder start.
    begin(round_->allProblems());
}

void PracticeWindow::onlyMissed() {
    std::vector<sheets::SheetProblem> missed = round_->missedProblems();
    if (!missed.empty()) {
        // choice_ is left unchanged, so recorder_.started gets the original choice together with
        // the smaller count of this round.
        begin(std::move(missed));
    }
}

void PracticeWindow::newPractice() {
    // With the round gone, only the choosing screen is shown until the next round begins.
    round_.reset();
    // A fresh number is drawn; the kinds and count keep the last round's values.
    drawNewNumber();
    screens_->setCurrentWidget(choose_);
    start_->setFocus();
}

}  // namespace kalvenor
