#include "typesetter.h"

#include <QFontMetricsF>
#include <QPainter>

namespace kalvenor::pages {
namespace {

using sheets::MathLine;
using sheets::MathPiece;

// The square is the font's own superscript glyph, so a reader that extracts the page's text gets
// "x²" back rather than "x2".
QString Superscript(const std::string& text) {
    static const QString kDigits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString raised;
    for (QChar c : QString::fromStdString(text)) {
        raised += c.isDigit() ? kDigits.at(c.digitValue()) : c;
    }
    return raised;
}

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
            return Superscript(piece.text);
        case MathPiece::Kind::Radical:
            return QStringLiteral("√");
        default:
            return QString::fromStdString(piece.text);
    }
}

qreal SetLine(QPainter* painter, QPointF baseline, const MathLine& line);

// The root sign is a real character, so it extracts as "√"; its bar is a line from the sign's
// upper arm over the whole radicand.
qreal SetRadical(QPainter* painter, QPointF baseline, const MathPiece& radical) {
    const QFont font = PageFont(TextRole::Root);
    const QFontMetricsF metrics(font);
    const QString sign = QStringLiteral("√");
    const qreal signAdvance = metrics.horizontalAdvance(sign);
    const qreal radicandWidth =
        SetLine(painter, baseline + QPointF(signAdvance, 0), radical.radicand);
    const qreal overhang = metrics.height() * 0.06;
    if (painter != nullptr) {
        const QRectF signBox = metrics.tightBoundingRect(sign);
        const qreal thickness = metrics.lineWidth();
        const qreal barY = baseline.y() + signBox.top() + thickness / 2;
        painter->setFont(font);
        painter->drawText(baseline, sign);
        painter->save();
        painter->setPen(QPen(painter->pen().color(), thickness, Qt::SolidLine, Qt::FlatCap));
        painter->drawLine(QPointF(baseline.x() + signBox.right() - thickness / 2, barY),
                          QPointF(baseline.x() + signAdvance + radicandWidth + overhang, barY));
        painter->restore();
    }
    return signAdvance + radicandWidth + 2 * overhang;
}

qreal SetPiece(QPainter* painter, QPointF baseline, const MathPiece& piece) {
    if (piece.kind == MathPiece::Kind::Radical) {
        return SetRadical(painter, baseline, piece);
    }
    const QFont font = PageFont(RoleOf(piece.kind));
    const QString text = TextOf(piece);
    if (painter != nullptr) {
        painter->setFont(font);
        painter->drawText(baseline, text);
    }
    return QFontMetricsF(font).horizontalAdvance(text);
}

qreal SetLine(QPainter* painter, QPointF baseline, const MathLine& line) {
    qreal x = 0;
    for (const MathPiece& piece : line) {
        x += SetPiece(painter, baseline + QPointF(x, 0), piece);
    }
    return x;
}

}  // namespace

qreal TextWidth(TextRole role, const QString& text) {
    return QFontMetricsF(PageFont(role)).horizontalAdvance(text);
}

void PaintText(QPainter& painter, QPointF baseline, TextRole role, const QString& text) {
    painter.setFont(PageFont(role));
    painter.drawText(baseline, text);
}

qreal MathWidth(const MathLine& line) {
    return SetLine(nullptr, {}, line);
}

void PaintMath(QPainter& painter, QPointF baseline, const MathLine& line) {
    SetLine(&painter, baseline, line);
}

}  // namespace kalvenor::pages
