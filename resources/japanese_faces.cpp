/*
 * Puts the named Japanese Gothic faces at the front of the application's default font, keeping its
 * size and other settings.
 */
#include "japanese_faces.h"

#include <QFont>
#include <QGuiApplication>

namespace kalvenor {

QStringList JapaneseFaces() {
    return {
        QStringLiteral("IPAPGothic"),
        QStringLiteral("VL PGothic"),
        QStringLiteral("Noto Sans CJK JP"),
    };
}

void UseJapaneseFaces() {
    QFont font = QGuiApplication::font();
    font.setFamilies(JapaneseFaces());
    QGuiApplication::setFont(font);
}

}  // namespace kalvenor
