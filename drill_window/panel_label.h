#pragma once

#include <QLabel>

namespace kalvenor {

// A one-line label of the yellow panel. It draws its line on the baseline LineBaseline gives, so
// that a face with a tall line box still shows the whole text; everything else is QLabel's.
class PanelLabel : public QLabel {
    Q_OBJECT

  public:
    PanelLabel(const QRect& geometry, const QFont& font, Qt::Alignment alignment,
               QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kalvenor
