// The drill window started as kalvenor-drill starts it, ending once its answer label has
// painted: the yardstick for the worksheet window's start.

#include <QApplication>
#include <QLabel>
#include <QStyle>

#include "first_paint.h"
#include "form1.h"

int main(int argc, char* argv[]) {
    QApplication::setDesktopSettingsAware(false);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("fusion"));
    kalvenor::Form1 form;
    new kalvenor::bench::QuitAfterFirstPaint(form.findChild<QLabel*>(QStringLiteral("Label3")));
    form.show();
    return QApplication::exec();
}
