/*
 * Installs Qt's own Japanese catalogue and sets Japanese Gothic faces as the application font.
 */
#include "qt_texts.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kalvenor {

bool UseJapaneseQtTexts() {
    // Owned by the application object so that it outlives its installation; a translator that
    // failed to load is deleted at once.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void UseJapaneseFaces() {
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                      QStringLiteral("Noto Sans CJK JP")});
    QGuiApplication::setFont(font);
}

}  // namespace kalvenor
