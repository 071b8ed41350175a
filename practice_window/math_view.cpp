#include "math_view.h"

#include <QPainter>
#include <algorithm>

namespace kalvenor {

namespace {

constexpr qreal kMargin = 8;

bool HasFraction(const sheets::MathLine& line) {
    return std::ranges::any_of(line, [](const sheets::MathPiece& piece) {
        return piece.kind == sheets::MathPiece::Kind::Fraction || HasFraction(piece.radicand);
    });
}

}  // namespace

MathView::MathView(qreal scale, Alignment alignment, QWidget* parent)
    : QWidget(parent), scale_(scale), alignment_(alignment) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void MathView::setLines(std::vector<sheets::MathLine> lines) {
    lines_ = std::move(lines);
    updateGeometry();
    update();
}

// Room for a root's bar above the tallest line and the descent below it; a stacked fraction
// needs a numerator's height above the line and a denominator's below.
qreal MathView::lineHeight() const {
    const bool fractions = std::ranges::any_of(lines_, HasFraction);
    return typesetter_.metrics(pages::TextRole::Root).height() * (fractions ? 2.3 : 1.35);
}

QSize MathView::sizeHint() const {
    qreal width = 0;
    for (const sheets::MathLine& line : lines_) {
        width = std::max(width, typesetter_.mathWidth(line));
    }
    const qreal rows = std::max<qreal>(1, qreal(lines_.size()));
    return QSize(int(width * scale_ + 2 * kMargin),
                 int(rows * lineHeight() * scale_ + 2 * kMargin));
}

QSize MathView::minimumSizeHint() const {
    const qreal rows = std::max<qreal>(1, qreal(lines_.size()));
    return QSize(120, int(rows * lineHeight() * scale_ * 0.6 + 2 * kMargin));
}

void MathView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(palette().color(QPalette::WindowText));

    qreal widest = 0;
    for (const sheets::MathLine& line : lines_) {
        widest = std::max(widest, typesetter_.mathWidth(line));
    }
    const qreal rows = std::max<qreal>(1, qreal(lines_.size()));
    const qreal room = width() - 2 * kMargin;
    const qreal tall = height() - 2 * kMargin;
    // A long worked line must not run off the window: the whole view shrinks together.
    const qreal scale =
        std::min({scale_, widest > 0 ? room / widest : scale_, tall / (rows * lineHeight())});
    const qreal blockHeight = rows * lineHeight() * scale;
    // The equation sits in the middle of its panel; worked lines start at the top, as on paper.
    const qreal top =
        alignment_ == Alignment::Centre ? std::max<qreal>(0, (tall - blockHeight) / 2) : 0;
    painter.translate(kMargin, kMargin + top);
    painter.scale(scale, scale);

    const qreal ascent =
        typesetter_.metrics(pages::TextRole::Root).ascent() * 1.2 +
        (lineHeight() - typesetter_.metrics(pages::TextRole::Root).height() * 1.35) / 2;
    for (std::size_t row = 0; row < lines_.size(); ++row) {
        const qreal width = typesetter_.mathWidth(lines_[row]);
        const qreal x = alignment_ == Alignment::Centre ? (room / scale - width) / 2 : 0;
        typesetter_.paintMath(painter, QPointF(x, qreal(row) * lineHeight() + ascent), lines_[row]);
    }
}

}  // namespace kalvenor
