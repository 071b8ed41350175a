#include <QApplication>

#include "form1.h"

int main(int argc, char* argv[]) {
    // The window's look is fixed: no desktop font, colour scheme or widget theme reaches it.
    QApplication::setDesktopSettingsAware(false);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kalvenor-drill"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kalvenor.QuadraticDrill"));

    kalvenor::Form1 form;
    form.show();
    return QApplication::exec();
}
