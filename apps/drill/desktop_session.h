#pragma once

// Which window system the drill talks to, settled before Qt loads a platform plugin: Qt's own
// answer to a missing display is an abort with a core file, and on Wayland its client-side title
// bar offers minimise and maximise whatever the window asks for.

#include <QString>
#include <QStringList>

namespace kalvenor {

struct PlatformChoice {
    QString platform;  // for QT_QPA_PLATFORM; empty leaves the choice to Qt
    QString problem;   // non-empty: no window can be shown, and this says why
};

// `arguments` is the whole command line, program name first, before Qt has taken its options.
// Reads DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR and QT_QPA_PLATFORM.
PlatformChoice ChoosePlatform(const QStringList& arguments);

}  // namespace kalvenor
