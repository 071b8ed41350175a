#pragma once

#include <QWidget>

#include <vector>

#include "sheet.h"
#include "typesetter.h"

namespace kalvenor {

// Lines of mathematics set as on the sheet (italic x, raised ², the root's bar), enlarged for the
// screen by `scale` and shrunk to fit when a line is wider than the widget. Screen readers cannot
// read painting: the window gives each view an accessible description in plain text.
class MathView : public QWidget {
    Q_OBJECT

  public:
    enum class Alignment { Centre, Left };

    explicit MathView(qreal scale, Alignment alignment, QWidget* parent = nullptr);

    void setLines(std::vector<sheets::MathLine> lines);
    const std::vector<sheets::MathLine>& lines() const { return lines_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    qreal lineHeight() const;

    pages::Typesetter typesetter_;
    qreal scale_;
    Alignment alignment_;
    std::vector<sheets::MathLine> lines_;
};

}  // namespace kalvenor
