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

    DrillButton* MakeButton(const char* name, const QRect& geometry, const QString& caption,
                            void (Form1::*command)());
    QLabel* MakePanelLabel(const char* name, const QRect& geometry, const QFont& font,
                           Qt::Alignment alignment);
    Picture* MakePicture(const char* name, const QRect& geometry, const QString& resourceBase);

    SystemClipboard clipboard_;
    DrillController controller_;

    DrillButton* command1_;
    DrillButton* command3_;
    DrillButton* command2_;
    QLabel* label3_;
    Picture* image2_;
    Picture* image1_;
    QLabel* label2_;
    QLabel* label1_;
};

}  // namespace kalvenor
