/*
 * Sets the program's identity for Qt and tests for a display before any window is made.
 */
#include "program_start.h"

#include <QByteArray>
#include <QCoreApplication>

namespace kalvenor {

void NameProgram(const QString& name) {
    QCoreApplication::setOrganizationName(QStringLiteral("kalvenor"));
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QStringLiteral(KALVENOR_VERSION));
}

void Print(std::FILE* stream, const QString& text) {
    // toLocal8Bit converts to the locale's encoding. The stream is not flushed here.
    std::fputs(text.toLocal8Bit().constData(), stream);
}

bool HasScreen() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Platforms other than xcb and wayland are taken to need no display, so only those two, or no
    // choice at all, fall through to the environment test.
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) {
        return true;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

}  // namespace kalvenor
