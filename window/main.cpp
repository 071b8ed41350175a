/*
 * Starts the Qt application, sets its name and desktop entry, shows the main form and runs the
 * event loop.
 */
#include <QApplication>

#include "form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kalvenor-drill"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kalvenor.QuadraticDrill"));

    kalvenor::Form1 form;
    form.show();
    return QApplication::exec();
}
