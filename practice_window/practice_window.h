#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "practice_round.h"
#include "round_recorder.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;

namespace kalvenor {

class MathView;
class PracticeRecord;
class UnitSource;

// The practice window: choose a round, solve it one problem at a time with each answer checked
// as it is given, then see the result. All of it by keyboard: Return checks an answer, and once
// the answer stands Return moves on. The round's logic lives in PracticeRound; the window shows
// it and hands every checked answer to the record (which may be missing in tests).
class PracticeWindow : public QWidget {
    Q_OBJECT

  public:
    enum class Screen { Choose, Solve, Result };

    PracticeWindow(PracticeRecord* record, UnitSource& numbers,
                   PracticeRound::Checker checker = checkAnswer,
                   PracticeRound::Clock clock = SteadyMilliseconds, QWidget* parent = nullptr);
    ~PracticeWindow() override;

    // The program's clock for a round's time.
    static std::int64_t SteadyMilliseconds();

    Screen screen() const;
    const PracticeRound* round() const { return round_.get(); }
    const RoundChoice& choice() const { return choice_; }

  signals:
    // Screen readers were told that `control` changed (its description, and so its text).
    void announced(QWidget* control);

  public slots:
    // Starts a round of these problems at once, as the command line asks.
    void startRound(const RoundChoice& choice);
    void drawNewNumber();
    void openRecord();

  private:
    QWidget* makeChooseScreen();
    QWidget* makeSolveScreen();
    QWidget* makeResultScreen();
    QPushButton* makeButton(const QString& text, const char* name);

    void announce(QWidget* control);
    void startFromChoices();
    void keepOneKindChecked();
    void begin(std::vector<sheets::SheetProblem> problems);
    void returnPressed();
    void checkTyped();
    void showHint();
    void showSolution();
    void recordShownAnswer();
    void nextProblem();
    void insertText(const QString& text);
    void showProblem();
    void showVerdict();
    void showSteps();
    void showResult();
    void again();
    void onlyMissed();
    void newPractice();

    RoundRecorder recorder_;
    PracticeRecord* record_;
    UnitSource& numbers_;
    PracticeRound::Checker checker_;
    PracticeRound::Clock clock_;
    RoundChoice choice_;
    std::unique_ptr<PracticeRound> round_;

    QStackedWidget* screens_ = nullptr;
    // Choosing
    QWidget* choose_ = nullptr;
    std::vector<QCheckBox*> kinds_;
    QSpinBox* count_ = nullptr;
    QSpinBox* number_ = nullptr;
    QPushButton* start_ = nullptr;
    QPointer<QWidget> recordWindow_;
    // Solving
    QWidget* solve_ = nullptr;
    QLabel* progress_ = nullptr;
    MathView* question_ = nullptr;
    QLineEdit* answer_ = nullptr;
    std::vector<QPushButton*> inserts_;
    QPushButton* check_ = nullptr;
    QPushButton* hint_ = nullptr;
    QPushButton* solution_ = nullptr;
    QPushButton* next_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* reason_ = nullptr;
    QLabel* stepsHeading_ = nullptr;
    MathView* steps_ = nullptr;
    QWidget* stepsCard_ = nullptr;
    QWidget* stepsSpace_ = nullptr;  // keeps the layout still while no worked line is shown
    // Result
    QWidget* result_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* hints_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* again_ = nullptr;
    QPushButton* missed_ = nullptr;
    QPushButton* newPractice_ = nullptr;
};

}  // namespace kalvenor
