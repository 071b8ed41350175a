#include "picture.h"

#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace kalvenor {
namespace {

struct Scale {
    qreal ratio;
    const char* suffix;
};

// The scales the artwork is drawn for, the usual steps of desktop display scaling, from the
// largest down.
constexpr Scale kScales[] = {{2.0, "@2x.png"},
                             {1.75, "@1.75x.png"},
                             {1.5, "@1.5x.png"},
                             {1.25, "@1.25x.png"},
                             {1.0, ".png"}};

// A screen between two scales gets the nearer one, drawn at the logical size; on a tie the first
// found, the larger, as shrinking loses less than enlarging.
const Scale& ScaleFor(qreal devicePixelRatio) {
    return *std::min_element(
        std::begin(kScales), std::end(kScales), [devicePixelRatio](const Scale& a, const Scale& b) {
            return std::abs(a.ratio - devicePixelRatio) < std::abs(b.ratio - devicePixelRatio);
        });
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
    const QPixmap& pixmap = PixmapFor(devicePixelRatioF());
    QPainter painter(this);
    // Smoothing serves only screens between the drawn scales. At a drawn scale the pixmap maps one
    // to one, and Qt copies it to whole device pixels even where the widget's place falls between
    // two, as at 125 %, so it stays crisp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QPointF(0, 0), pixmap);
}

}  // namespace kalvenor
