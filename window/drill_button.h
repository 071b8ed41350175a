#pragma once

#include <QPushButton>

namespace kalvenor {

// A push button that Return and Enter click while it has the focus, as Space does. Outside a
// dialog a plain QPushButton ignores Return, and making it a default button would let Return
// click it from anywhere in the window.
class DrillButton : public QPushButton {
    Q_OBJECT

  public:
    explicit DrillButton(const QString& caption, QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kalvenor
