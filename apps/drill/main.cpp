#include <QApplication>
#include <QStyle>

#include <cstdio>

#include "app_identity.h"
#include "command_line.h"
#include "desktop_session.h"
#include "form1.h"

namespace {

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("kalvenor-drill"));
    QApplication::setApplicationVersion(QStringLiteral(KALVENOR_VERSION));
    const QStringList arguments = ArgumentsOf(argc, argv);
    kalvenor::CommandLine commandLine;
    if (const auto status = commandLine.AnswerQuestions(arguments)) {
        return *status;
    }
    const kalvenor::PlatformChoice platform = kalvenor::ChoosePlatform(arguments);
    if (!platform.problem.isEmpty()) {
        std::fprintf(stderr, "kalvenor-drill: %s\n", qPrintable(platform.problem));
        return 1;
    }
    if (!platform.platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform.platform.toLocal8Bit());
    }

    // The window's look is fixed: no desktop font, colour scheme or widget theme reaches it.
    QApplication::setDesktopSettingsAware(false);
    QApplication app(argc, argv);
    if (const auto status = commandLine.RejectLeftovers(QApplication::arguments())) {
        return *status;
    }
    QGuiApplication::setDesktopFileName(QLatin1String(kalvenor::identity::kAppId));
    // A desktop theme still names its own widget style (and QT_STYLE_OVERRIDE another); the
    // window keeps Qt's own unless the user names one for this run.
    const QString fixedStyle = QStringLiteral("fusion");
    if (!kalvenor::NamesStyle(arguments) && QApplication::style()->name() != fixedStyle) {
        QApplication::setStyle(fixedStyle);
    }

    kalvenor::Form1 form;
    form.show();
    return QApplication::exec();
}
