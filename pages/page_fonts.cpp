#include "page_fonts.h"

#include <QStringList>

#include "japanese_faces.h"

namespace kalvenor::pages {
namespace {

// Japanese is set in the Japanese faces, named outright.
const QStringList kJapaneseFamilies = JapaneseFaces();

// A Japanese face's minus, plus-minus and root are full-width, which spreads an equation apart;
// the mathematics takes a Latin serif with a true italic, as textbooks set it, and falls back to
// the Japanese face.
QStringList MathFamilies() {
    QStringList families = {QStringLiteral("DejaVu Serif")};
    families += kJapaneseFamilies;
    return families;
}

QFont MakeFont(const QStringList& families, qreal points, bool italic, QFont::Weight weight) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(qRound(points));
    font.setItalic(italic);
    font.setWeight(weight);
    // Unhinted outlines keep the advances the layout measured on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

QFont PageFont(TextRole role) {
    switch (role) {
        case TextRole::Title:
            return MakeFont(kJapaneseFamilies, 18, false, QFont::Bold);
        case TextRole::Heading:
            return MakeFont(kJapaneseFamilies, 15, false, QFont::Bold);
        case TextRole::Body:
            return MakeFont(kJapaneseFamilies, 11, false, QFont::Normal);
        case TextRole::Math:
            return MakeFont(MathFamilies(), 12, false, QFont::Normal);
        case TextRole::Variable:
            return MakeFont(MathFamilies(), 12, true, QFont::Normal);
        case TextRole::Exponent:
            return MakeFont(MathFamilies(), 15, false, QFont::Normal);
        case TextRole::Root:
            return MakeFont(MathFamilies(), 14, false, QFont::Normal);
        case TextRole::Footer:
            return MakeFont(kJapaneseFamilies, 9, false, QFont::Normal);
    }
    return {};
}

}  // namespace kalvenor::pages
