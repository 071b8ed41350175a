#pragma once

#include <QImage>
#include <QScrollArea>

#include <vector>

#include "sheet_layout.h"
#include "typesetter.h"

namespace kalvenor {

// Every page of the sheet, one under the other at the width of the view, painted by the same
// page painter as the PDF and the printer. A page is painted into an image the first time it
// comes into view after the sheet or the view's width changed; scrolling and repainting then
// only copy pixels, and pages out of sight cost nothing when a choice changes.
class SheetPreview : public QScrollArea {
    Q_OBJECT

  public:
    explicit SheetPreview(QWidget* parent = nullptr);

    void showSheet(const pages::SheetLayout& layout);
    int pageCount() const { return int(images_.size()); }
    // The page as the preview shows it.
    const QImage& pageImage(int page);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    class Pages;

    void placePages();

    pages::SheetLayout layout_;
    const pages::Typesetter typesetter_;  // for every page the preview paints
    QSize pageSize_;
    std::vector<QImage> images_;  // null until the page is first shown
    Pages* pages_;
};

}  // namespace kalvenor
