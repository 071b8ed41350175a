#include <QApplication>

#include "form1.h"
#include "label_font.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kalvenor-drill"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kalvenor.QuadraticDrill"));
    kalvenor::SubstituteJapaneseGothic();

    kalvenor::Form1 form;
    form.show();
    return QApplication::exec();
}
