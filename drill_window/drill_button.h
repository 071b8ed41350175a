#pragma once

#include <QPushButton>

namespace kalvenor {

// A push button that Return and Enter click while it has the focus, once per press as Space
// does. Outside a dialog a plain QPushButton ignores Return. Made auto-default it would take
// Return, but it would also click on every repeat of a held key and with Ctrl or Alt held, and
// while focused it would become, and be drawn as, a default button.
class DrillButton : public QPushButton {
    Q_OBJECT

  public:
    explicit DrillButton(const QString& caption, QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kalvenor
