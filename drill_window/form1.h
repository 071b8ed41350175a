#pragma once

// The program's one window. Form1 builds the drill's controls and hands its load and its three
// buttons to a DrillController, which makes problems with the generators of the problems library
// and writes them back into the question and answer labels through the DrillView operations.

#include <QWidget>

#include "drill_controller.h"
#include "system_clipboard.h"

class QLabel;

namespace kalvenor {

class DrillButton;
class Picture;

class Form1 : public QWidget, private DrillView {
    Q_OBJECT

  public:
    explicit Form1(DrillController::RandomSeeder seeder = SeedFromClock, QWidget* parent = nullptr);

  protected:
    void changeEvent(QEvent* event) override;

  private slots:
    void askQuestion();
    void changeMode();
    void copyQuestion();

  private:
    void SetQuestionText(const std::string& text) override;
    std::string QuestionText() const override;
    void SetAnswerText(const std::string& text) override;
    void SetModeCaption(const std::string& text) override;

    DrillButton* makeButton(const char* name, const QRect& geometry, const QString& caption,
                            void (Form1::*command)());
    QLabel* makePanelLabel(const char* name, const QRect& geometry, const QFont& font,
                           Qt::Alignment alignment);
    Picture* makePicture(const char* name, const QRect& geometry, const QString& resourceBase);

    SystemClipboard clipboard_;
    DrillController controller_;

    // The controls keep the names the window's design gives them, as object names too.
    DrillButton* command1_;  // Command1: "mode【n】", the next kind of problem
    DrillButton* command3_;  // Command3: "コピー", the question to the clipboard
    DrillButton* command2_;  // Command2: "出題", a new problem
    QLabel* label3_;         // Label3: the answer
    Picture* image2_;        // Image2: the title picture
    Picture* image1_;        // Image1: the footer picture
    QLabel* label2_;         // Label2: the question
    QLabel* label1_;         // Label1: the yellow panel under the question and the answer
};

}  // namespace kalvenor
