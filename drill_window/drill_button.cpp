/*
 * Clicks the focused button on an unmodified Return or Enter, keypad Enter included, once per
 * press because auto-repeats are swallowed. Every other key, and Return with Ctrl, Alt or Shift,
 * goes on to QPushButton.
 */
#include "drill_button.h"

#include <QKeyEvent>

namespace kalvenor {

DrillButton::DrillButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    setDefault(false);
}

void DrillButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain) {
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace kalvenor
