/*
 * Shows a laid-out sheet as a column of page images in a scroll area. showSheet and width changes
 * go through placePages, which sizes the pages from the paper's proportions, resizes the inner
 * Pages widget and empties the image cache. Pages::paintEvent asks pageImage only for the pages
 * that meet the exposed area, and pageImage renders each page once per cache fill.
 */
#include "sheet_preview.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

#include "page_painter.h"

namespace kalvenor {

namespace {

constexpr int kGap = 16;  // pixels around and between the pages

}  // namespace

// The pages' images laid one under the other on the grey desk.
class SheetPreview::Pages : public QWidget {
  public:
    explicit Pages(SheetPreview& preview) : preview_(preview) {}

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().dark());
        for (int index = 0; index < preview_.pageCount(); ++index) {
            const QRect page(QPoint(kGap, kGap + index * (preview_.pageSize_.height() + kGap)),
                             preview_.pageSize_);
            // Widened by 2 pixels to cover the shadow, which is drawn offset below and to the
            // right.
            if (page.adjusted(0, 0, 2, 2).intersects(event->rect())) {
                painter.fillRect(page.translated(2, 2), palette().shadow());
                painter.drawImage(page.topLeft(), preview_.pageImage(index));
            }
        }
    }

  private:
    SheetPreview& preview_;
};

SheetPreview::SheetPreview(QWidget* parent) : QScrollArea(parent), pages_(new Pages(*this)) {
    // A scroll bar that comes and goes would change the width the pages are painted at.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(pages_);
}

void SheetPreview::showSheet(const pages::SheetLayout& layout) {
    layout_ = layout;
    placePages();
}

void SheetPreview::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (event->oldSize().width() != event->size().width()) {
        placePages();
    }
}

void SheetPreview::placePages() {
    const QSizeF paper = layout_.pageSize.size(QPageSize::Point);
    const int width = std::max(1, viewport()->width() - 2 * kGap);
    // For paper of 600 × 800 pt and a 568-pixel viewport, the width is 536 and the height is
    // int(536 × 800 / 600) = 714. An empty paper size gives a height of 1 instead of dividing by
    // zero.
    const int height = paper.isEmpty() ? 1 : int(width * paper.height() / paper.width());
    pageSize_ = QSize(width, height);
    images_.assign(layout_.pages.size(), QImage());
    const int pagesCount = int(images_.size());
    pages_->resize(width + 2 * kGap, kGap + pagesCount * (height + kGap));
    pages_->update();
}

const QImage& SheetPreview::pageImage(int page) {
    QImage& image = images_.at(std::size_t(page));
    if (image.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // Made in device pixels: at ratio 2, a 536 × 714 page becomes 1072 × 1428 pixels, shown at
        // its logical size.
        image = QImage(pageSize_ * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        pages::PaintPage(painter, typesetter_, layout_, page, QRectF(QPointF(), pageSize_));
    }
    return image;
}

}  // namespace kalvenor
