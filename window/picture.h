#pragma once

#include <QIcon>
#include <QWidget>

namespace kalvenor {

// Artwork shown at its own logical size. It holds the picture drawn at several scales and paints
// the one that suits the screen it is on, so it stays crisp at 150 % and 200 % scaling too.
class Picture : public QWidget {
    Q_OBJECT

public:
    // resourceBase is e.g. ":/pictures/title"; the files are base.png, base@1.5x.png, base@2x.png.
    Picture(const QString& resourceBase, QSize logicalSize, QWidget* parent = nullptr);

    QSize sizeHint() const override { return logicalSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon scales_;
    QSize logicalSize_;
};

}  // namespace kalvenor
