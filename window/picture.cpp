#include "picture.h"

#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace kalvenor {
namespace {

struct Scale {
    qreal ratio;
    const char* suffix;
};

// From the largest down; a screen between two scales gets the nearer one, drawn at the logical
// size.
constexpr Scale kScales[] = {{2.0, "@2x.png"}, {1.5, "@1.5x.png"}, {1.0, ".png"}};

const Scale& ScaleFor(qreal devicePixelRatio) {
    for (const Scale& scale : kScales) {
        if (devicePixelRatio > scale.ratio - 0.25) {
            return scale;
        }
    }
    return kScales[std::size(kScales) - 1];
}

}  // namespace

QPixmap LoadArtwork(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

Picture::Picture(const QString& resourceBase, QWidget* parent)
    : QWidget(parent), resourceBase_(resourceBase) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QPixmap& Picture::PixmapFor(qreal devicePixelRatio) {
    const Scale& scale = ScaleFor(devicePixelRatio);
    if (pixmap_.isNull() || pixmap_.devicePixelRatio() != scale.ratio) {
        pixmap_ = LoadArtwork(resourceBase_ + QLatin1String(scale.suffix));
        pixmap_.setDevicePixelRatio(scale.ratio);
    }
    return pixmap_;
}

void Picture::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QPixmap& pixmap = PixmapFor(ratio);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // At 150 % a whole logical position can fall between two device pixels. Start the picture on
    // the device pixel the widget itself is rounded to, so that its pixels map one to one.
    const QPointF device = mapTo(window(), QPointF(0, 0)) * ratio;
    const QPointF offset(std::round(device.x()) - device.x(), std::round(device.y()) - device.y());
    painter.drawPixmap(QRectF(offset / ratio, pixmap.deviceIndependentSize()), pixmap,
                       QRectF(pixmap.rect()));
}

}  // namespace kalvenor
