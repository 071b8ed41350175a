#include "picture.h"

#include <QImageReader>
#include <QPainter>
#include <cmath>

#include "app_identity.h"

namespace kalvenor {
namespace {

// A screen between two drawn scales gets the nearer one, drawn at the logical size; on a tie the
// larger, as shrinking loses less than enlarging.
double ScaleFor(qreal devicePixelRatio) {
    double best = identity::kDisplayScales[0];
    for (double scale : identity::kDisplayScales) {
        const double distance = std::abs(scale - devicePixelRatio);
        const double bestDistance = std::abs(best - devicePixelRatio);
        if (distance < bestDistance || (distance == bestDistance && scale > best)) {
            best = scale;
        }
    }
    return best;
}

// title.png at 100 %, title@1.25x.png, title@2x.png …
QString FileSuffix(double scale) {
    return scale == 1.0 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale);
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

const QPixmap& Picture::pixmapFor(qreal devicePixelRatio) {
    const double scale = ScaleFor(devicePixelRatio);
    if (pixmap_.isNull() || pixmap_.devicePixelRatio() != scale) {
        pixmap_ = LoadArtwork(resourceBase_ + FileSuffix(scale));
        pixmap_.setDevicePixelRatio(scale);
    }
    return pixmap_;
}

void Picture::paintEvent(QPaintEvent*) {
    const QPixmap& pixmap = pixmapFor(devicePixelRatioF());
    QPainter painter(this);
    // Smoothing serves only screens between the drawn scales. At a drawn scale the pixmap maps one
    // to one, and Qt copies it to whole device pixels even where the widget's place falls between
    // two, as at 125 %, so it stays crisp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QPointF(0, 0), pixmap);
}

}  // namespace kalvenor
