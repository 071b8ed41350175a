#include "picture.h"

#include <QPainter>

namespace kalvenor {

Picture::Picture(const QString& resourceBase, QSize logicalSize, QWidget* parent)
    : QWidget(parent), logicalSize_(logicalSize) {
    for (const char* suffix : {".png", "@1.5x.png", "@2x.png"}) {
        scales_.addFile(resourceBase + QLatin1String(suffix));
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), scales_.pixmap(logicalSize_, devicePixelRatioF()));
}

}  // namespace kalvenor
