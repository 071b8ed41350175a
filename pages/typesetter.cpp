#include "typesetter.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <utility>
#include <vector>

#include "text_writer.h"

namespace kalvenor::pages {

// Where set pieces go: onto a painter, or into the outlines of a fraction's numerator or
// denominator, which are measured by their ink before they are placed.
class MathSink {
  public:
    virtual ~MathSink() = default;
    // `stretch` draws the text that much taller, from its baseline.
    virtual void text(QPointF baseline, const QFont& font, const QString& text,
                      qreal stretch = 1) = 0;
    virtual void rule(const QRectF& rule) = 0;
    virtual void outline(const QPainterPath& outline) = 0;
    // Text for a reader extracting the page's text, drawn without ink and squeezed
    // horizontally by `squeeze`.
    virtual void readingText(QPointF baseline, qreal squeeze, const QFont& font,
                             const QString& text) = 0;
};

namespace {

using sheets::MathLine;
using sheets::MathPiece;

// Numerators and denominators a size smaller than the line, as textbooks set a fraction within a
// line: still easy to read on a worksheet, and a line with a fraction is not much taller.
constexpr qreal kPartScale = 10.0 / 12.0;
// In ems of the line's Math face: the white between the bar and the ink above and below it, the
// bar's reach past the wider part, and the space kept either side of the fraction.
constexpr qreal kFractionGap = 0.15;
constexpr qreal kFractionOverhang = 0.08;
constexpr qreal kFractionSide = 0.1;
// The white between a radicand's ink and the bar over it, in bar thicknesses.
constexpr qreal kRadicandClearance = 0.8;

const QString kRootSign = QStringLiteral("√");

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
        default:
            return QString::fromStdString(piece.text);
    }
}

std::size_t Index(TextRole role) {
    return static_cast<std::size_t>(role);
}

QFont PartFont(TextRole role) {
    QFont font = PageFont(role);
    font.setPixelSize(qRound(font.pixelSize() * kPartScale));
    return font;
}

template <std::size_t... I>
std::array<QFont, sizeof...(I)> AllFonts(QFont (*make)(TextRole), std::index_sequence<I...>) {
    return {make(static_cast<TextRole>(I))...};
}

template <std::size_t... I>
std::array<QFontMetricsF, sizeof...(I)> AllMetrics(const std::array<QFont, sizeof...(I)>& fonts,
                                                   std::index_sequence<I...>) {
    return {QFontMetricsF(fonts[I])...};
}

// The ink of `text` set on a baseline at the origin; exact, where the font metrics' tight boxes
// are whole pixels.
QRectF InkOf(const QFont& font, const QString& text) {
    QPainterPath path;
    path.addText(QPointF(), font, text);
    return path.boundingRect();
}

// Text stays text on a painter, so that a PDF keeps it extractable.
class PainterSink final : public MathSink {
  public:
    explicit PainterSink(QPainter& painter) : painter_(painter) {}

    void text(QPointF baseline, const QFont& font, const QString& text, qreal stretch) override {
        painter_.setFont(font);
        if (stretch == 1) {
            painter_.drawText(baseline, text);
            return;
        }
        painter_.save();
        painter_.translate(baseline);
        painter_.scale(1, stretch);
        painter_.drawText(QPointF(), text);
        painter_.restore();
    }
    void rule(const QRectF& rule) override { painter_.fillRect(rule, painter_.pen().color()); }
    void outline(const QPainterPath& outline) override {
        painter_.fillPath(outline, painter_.pen().color());
    }
    void readingText(QPointF baseline, qreal squeeze, const QFont& font,
                     const QString& text) override {
        painter_.save();
        painter_.setPen(Qt::transparent);
        painter_.setFont(font);
        painter_.translate(baseline);
        painter_.scale(squeeze, 1);
        painter_.drawText(QPointF(), text);
        painter_.restore();
    }

  private:
    QPainter& painter_;
};

// Each glyph run and rule is an outline of its own: filled together as one path, a bar over a
// root sign's arm would cut a hole where they overlap.
class OutlineSink final : public MathSink {
  public:
    void text(QPointF baseline, const QFont& font, const QString& text, qreal stretch) override {
        QPainterPath path;
        path.addText(QPointF(), font, text);
        outline(QTransform::fromTranslate(baseline.x(), baseline.y()).scale(1, stretch).map(path));
    }
    void rule(const QRectF& rule) override {
        QPainterPath path;
        path.addRect(rule);
        outline(path);
    }
    void outline(const QPainterPath& outline) override {
        ink_ = ink_.united(outline.boundingRect());
        outlines_.push_back(outline);
    }
    // The part reads as a whole with the fraction around it.
    void readingText(QPointF, qreal, const QFont&, const QString&) override {}

    const QRectF& ink() const { return ink_; }
    void drawInto(MathSink& sink, QPointF offset) const {
        for (const QPainterPath& outline : outlines_) {
            sink.outline(outline.translated(offset));
        }
    }

  private:
    std::vector<QPainterPath> outlines_;
    QRectF ink_;
};

}  // namespace

Typesetter::Typesetter()
    : fonts_{AllFonts(&PageFont, std::make_index_sequence<kRoles>()),
             AllFonts(&PartFont, std::make_index_sequence<kRoles>())},
      metrics_{AllMetrics(fonts_[0], std::make_index_sequence<kRoles>()),
               AllMetrics(fonts_[1], std::make_index_sequence<kRoles>())} {
    for (std::size_t level = 0; level < kLevels; ++level) {
        mathAxis_[level] =
            -InkOf(fonts_[level][Index(TextRole::Math)], QStringLiteral("−")).center().y();
        rootSign_[level] = InkOf(fonts_[level][Index(TextRole::Root)], kRootSign);
    }
}

const QFont& Typesetter::font(TextRole role) const {
    return font(role, 0);
}

const QFontMetricsF& Typesetter::metrics(TextRole role) const {
    return metrics(role, 0);
}

const QFont& Typesetter::font(TextRole role, int level) const {
    return fonts_[static_cast<std::size_t>(level)][Index(role)];
}

const QFontMetricsF& Typesetter::metrics(TextRole role, int level) const {
    return metrics_[static_cast<std::size_t>(level)][Index(role)];
}

qreal Typesetter::textWidth(TextRole role, const QString& text) const {
    return metrics(role).horizontalAdvance(text);
}

void Typesetter::paintText(QPainter& painter, QPointF baseline, TextRole role,
                           const QString& text) const {
    painter.setFont(font(role));
    painter.drawText(baseline, text);
}

MathBox Typesetter::mathBox(const MathLine& line) const {
    return setLine(nullptr, {}, line, 0);
}

qreal Typesetter::mathWidth(const MathLine& line) const {
    return mathBox(line).width;
}

void Typesetter::paintMath(QPainter& painter, QPointF baseline, const MathLine& line) const {
    PainterSink sink(painter);
    setLine(&sink, baseline, line, 0);
}

MathBox Typesetter::setLine(MathSink* sink, QPointF baseline, const MathLine& line,
                            int level) const {
    const QFontMetricsF& face = metrics(TextRole::Math, level);
    MathBox box{0, face.ascent(), face.descent()};
    for (const MathPiece& piece : line) {
        const MathBox set = setPiece(sink, baseline + QPointF(box.width, 0), piece, level);
        box.width += set.width;
        box.ascent = std::max(box.ascent, set.ascent);
        box.descent = std::max(box.descent, set.descent);
    }
    return box;
}

// Text of any role stays within the Math face's ascent and descent, which the line takes anyway.
MathBox Typesetter::setPiece(MathSink* sink, QPointF baseline, const MathPiece& piece,
                             int level) const {
    if (piece.kind == MathPiece::Kind::Radical) {
        return setRadical(sink, baseline, piece, level);
    }
    if (piece.kind == MathPiece::Kind::Fraction) {
        return setFraction(sink, baseline, piece, level);
    }
    const TextRole role = RoleOf(piece.kind);
    const QString text = TextOf(piece);
    if (sink != nullptr) {
        sink->text(baseline, font(role, level), text);
    }
    return {metrics(role, level).horizontalAdvance(text), 0, 0};
}

// The root sign is a real character, so it extracts as "√"; its bar is a rule from the sign's
// upper arm over the whole radicand. A radicand that reaches the bar, as a square's raised digit
// does, lifts it, and the sign is drawn taller to meet it.
MathBox Typesetter::setRadical(MathSink* sink, QPointF baseline, const MathPiece& radical,
                               int level) const {
    const QFontMetricsF& signMetrics = metrics(TextRole::Root, level);
    const qreal signAdvance = signMetrics.horizontalAdvance(kRootSign);
    const qreal thickness = signMetrics.lineWidth();
    const qreal overhang = signMetrics.height() * 0.06;
    const QRectF& sign = rootSign_[static_cast<std::size_t>(level)];
    OutlineSink radicandInk;
    const MathBox radicand = setLine(&radicandInk, {}, radical.radicand, level);
    const qreal barTop =
        std::min(sign.top(), radicandInk.ink().top() - kRadicandClearance * thickness - thickness);
    if (sink != nullptr) {
        sink->text(baseline, font(TextRole::Root, level), kRootSign, barTop / sign.top());
        setLine(sink, baseline + QPointF(signAdvance, 0), radical.radicand, level);
        sink->rule(
            QRectF(QPointF(baseline.x() + sign.right() - thickness / 2, baseline.y() + barTop),
                   QPointF(baseline.x() + signAdvance + radicand.width + overhang,
                           baseline.y() + barTop + thickness)));
    }
    return {signAdvance + radicand.width + 2 * overhang, std::max(radicand.ascent, -barTop),
            std::max(radicand.descent, sign.bottom())};
}

// The numerator and denominator are set first as outlines, so that they can be placed by their
// ink: each clears the bar by the same white whatever it holds, a radical's bar included, and
// the two are centred over each other. The bar lies on the math axis, where a minus sign's
// stroke lies, so the fraction sits on the line's baseline like the signs around it.
//
// Painted as outlines, the parts extract as no text; a reader extracting the page gets the
// fraction as the plain-text sheet writes it, "(−5 ± √17)/4", from text without ink laid on the
// line's baseline across the fraction's width. Extracted as glyphs, the numerator and the
// denominator would come out as lines of their own, above and below the line they belong to.
MathBox Typesetter::setFraction(MathSink* sink, QPointF baseline, const MathPiece& fraction,
                                int level) const {
    const int partLevel = std::min(level + 1, static_cast<int>(kLevels) - 1);
    OutlineSink numerator;
    OutlineSink denominator;
    const qreal numeratorWidth = setLine(&numerator, {}, fraction.numerator, partLevel).width;
    const qreal denominatorWidth = setLine(&denominator, {}, fraction.denominator, partLevel).width;

    const qreal em = font(TextRole::Math, level).pixelSize();
    const qreal side = kFractionSide * em;
    const qreal overhang = kFractionOverhang * em;
    const qreal gap = kFractionGap * em;
    const qreal thickness = metrics(TextRole::Root, level).lineWidth();
    const qreal partsWidth = std::max(numeratorWidth, denominatorWidth);
    const qreal barWidth = partsWidth + 2 * overhang;
    const qreal width = barWidth + 2 * side;
    const qreal barTop = -mathAxis_[static_cast<std::size_t>(level)] - thickness / 2;
    const qreal numeratorBaseline = barTop - gap - numerator.ink().bottom();
    const qreal denominatorBaseline = barTop + thickness + gap - denominator.ink().top();

    if (sink != nullptr) {
        const qreal partsLeft = baseline.x() + side + overhang;
        numerator.drawInto(*sink, {partsLeft + (partsWidth - numeratorWidth) / 2,
                                   baseline.y() + numeratorBaseline});
        denominator.drawInto(*sink, {partsLeft + (partsWidth - denominatorWidth) / 2,
                                     baseline.y() + denominatorBaseline});
        sink->rule(QRectF(baseline.x() + side, baseline.y() + barTop, barWidth, thickness));
        // Squeezed to the fraction's own width, the text neither runs into the next piece nor
        // leaves a gap a reader would take for a space.
        const QString text = QString::fromStdString(sheets::MathLineText({fraction}));
        const QFont& face = font(TextRole::Math, level);
        sink->readingText(baseline, width / metrics(TextRole::Math, level).horizontalAdvance(text),
                          face, text);
    }
    return {width, -(numeratorBaseline + numerator.ink().top()),
            denominatorBaseline + denominator.ink().bottom()};
}

}  // namespace kalvenor::pages
