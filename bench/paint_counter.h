#pragma once

#include <QEvent>
#include <QObject>

namespace kalvenor::bench {

// Counts the paints that reach the widgets it watches, to show that each step of a benchmark
// really redraws them and does not merely mark them for later.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

}  // namespace kalvenor::bench
