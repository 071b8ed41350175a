#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace kalvenor {

// Reads one of the program's own PNG files. Naming the format up front keeps Qt from loading
// every image-format plugin to guess it, which was a tenth of the start-up's work.
QPixmap LoadArtwork(const QString& path);

// Artwork shown at its own logical size. The picture is drawn for each display scale the build
// names; the one that suits the screen is painted pixel for pixel, so it stays crisp.
class Picture : public QWidget {
    Q_OBJECT

  public:
    // resourceBase is e.g. ":/pictures/title"; the files are base.png at 100 % and base@1.25x.png
    // and so on at the other scales the build names.
    Picture(const QString& resourceBase, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const QPixmap& pixmapFor(qreal devicePixelRatio);

    QString resourceBase_;
    QPixmap pixmap_;
};

}  // namespace kalvenor
