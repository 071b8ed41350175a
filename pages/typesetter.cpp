#include "typesetter.h"

#include <QPainter>
#include <utility>

namespace kalvenor::pages {
namespace {

using sheets::MathLine;
using sheets::MathPiece;

TextRole RoleOf(MathPiece::Kind kind) {
    switch (kind) {
        case MathPiece::Kind::Variable:
            return TextRole::Variable;
        case MathPiece::Kind::Prose:
            return TextRole::Body;
        case MathPiece::Kind::Superscript:
            return TextRole::Exponent;
        default:
            return TextRole::Math;
    }
}

QString TextOf(const MathPiece& piece) {
    switch (piece.kind) {
        case MathPiece::Kind::Variable:
            return QStringLiteral("x");
        case MathPiece::Kind::Superscript:
            // The font's own superscript glyph, so that a reader extracting the page's text gets
            // "x²" back rather than "x2".
            return QString::fromStdString(sheets::SuperscriptDigits(piece.text));
        case MathPiece::Kind::Radical:
            return QStringLiteral("√");
        default:
            return QString::fromStdString(piece.text);
    }
}

std::size_t Index(TextRole role) {
    return static_cast<std::size_t>(role);
}

template <std::size_t... I>
std::array<QFont, sizeof...(I)> AllFonts(std::index_sequence<I...>) {
    return {PageFont(static_cast<TextRole>(I))...};
}

template <std::size_t... I>
std::array<QFontMetricsF, sizeof...(I)> AllMetrics(const std::array<QFont, sizeof...(I)>& fonts,
                                                   std::index_sequence<I...>) {
    return {QFontMetricsF(fonts[I])...};
}

}  // namespace

Typesetter::Typesetter()
    : fonts_(AllFonts(std::make_index_sequence<kRoles>())),
      metrics_(AllMetrics(fonts_, std::make_index_sequence<kRoles>())) {}

const QFont& Typesetter::font(TextRole role) const {
    return fonts_[Index(role)];
}

const QFontMetricsF& Typesetter::metrics(TextRole role) const {
    return metrics_[Index(role)];
}

qreal Typesetter::textWidth(TextRole role, const QString& text) const {
    return metrics(role).horizontalAdvance(text);
}

void Typesetter::paintText(QPainter& painter, QPointF baseline, TextRole role,
                           const QString& text) const {
    painter.setFont(font(role));
    painter.drawText(baseline, text);
}

qreal Typesetter::mathWidth(const MathLine& line) const {
    return setLine(nullptr, {}, line);
}

void Typesetter::paintMath(QPainter& painter, QPointF baseline, const MathLine& line) const {
    setLine(&painter, baseline, line);
}

qreal Typesetter::setLine(QPainter* painter, QPointF baseline, const MathLine& line) const {
    qreal x = 0;
    for (const MathPiece& piece : line) {
        x += setPiece(painter, baseline + QPointF(x, 0), piece);
    }
    return x;
}

qreal Typesetter::setPiece(QPainter* painter, QPointF baseline, const MathPiece& piece) const {
    if (piece.kind == MathPiece::Kind::Radical) {
        return setRadical(painter, baseline, piece);
    }
    const TextRole role = RoleOf(piece.kind);
    const QString text = TextOf(piece);
    if (painter != nullptr) {
        paintText(*painter, baseline, role, text);
    }
    return textWidth(role, text);
}

// The root sign is a real character, so it extracts as "√"; its bar is a line from the sign's
// upper arm over the whole radicand.
qreal Typesetter::setRadical(QPainter* painter, QPointF baseline, const MathPiece& radical) const {
    const QFontMetricsF& signMetrics = metrics(TextRole::Root);
    const QString sign = QStringLiteral("√");
    const qreal signAdvance = signMetrics.horizontalAdvance(sign);
    const qreal radicandWidth =
        setLine(painter, baseline + QPointF(signAdvance, 0), radical.radicand);
    const qreal overhang = signMetrics.height() * 0.06;
    if (painter != nullptr) {
        const QRectF signBox = signMetrics.tightBoundingRect(sign);
        const qreal thickness = signMetrics.lineWidth();
        const qreal barY = baseline.y() + signBox.top() + thickness / 2;
        paintText(*painter, baseline, TextRole::Root, sign);
        painter->save();
        painter->setPen(QPen(painter->pen().color(), thickness, Qt::SolidLine, Qt::FlatCap));
        painter->drawLine(QPointF(baseline.x() + signBox.right() - thickness / 2, barY),
                          QPointF(baseline.x() + signAdvance + radicandWidth + overhang, barY));
        painter->restore();
    }
    return signAdvance + radicandWidth + 2 * overhang;
}

}  // namespace kalvenor::pages
