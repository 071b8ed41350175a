/*
 * Provides the label font. SubstituteJapaneseGothic registers the same installed Japanese Gothic
 * faces as fallbacks under both the Japanese and the Latin name of the requested face. LabelFont
 * asks for both names at 12 point, upright, normal weight, with a sans-serif hint.
 */
#include "label_font.h"

#include <QStringList>

namespace kalvenor {
namespace {

const QString kLabelFamily = QStringLiteral("ＭＳ Ｐゴシック");
const QString kLabelFamilyLatinName = QStringLiteral("MS PGothic");
constexpr int kLabelPointSize = 12;

}  // namespace

void SubstituteJapaneseGothic() {
    const QStringList installedGothics = {
        QStringLiteral("IPAPGothic"),
        QStringLiteral("VL PGothic"),
        QStringLiteral("Noto Sans CJK JP"),
    };
    QFont::insertSubstitutions(kLabelFamily, installedGothics);
    QFont::insertSubstitutions(kLabelFamilyLatinName, installedGothics);
}

QFont LabelFont() {
    QFont font;
    // Both spellings are listed because a system may know the face by either one.
    font.setFamilies({kLabelFamily, kLabelFamilyLatinName});
    font.setPointSize(kLabelPointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace kalvenor
