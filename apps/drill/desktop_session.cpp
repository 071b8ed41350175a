/*
 * Decides, before Qt loads a platform plugin, which window system to use and whether any display
 * can be reached, by connecting to the X or Wayland socket that the command line or environment
 * names. A platform chosen through -platform or QT_QPA_PLATFORM is kept and only checked.
 * Otherwise a reachable X display wins, with wayland listed as a fallback when it is also
 * reachable, then Wayland alone. When nothing answers, the problem text names each variable and
 * why, for the caller to print.
 */
#include "desktop_session.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#endif

namespace kalvenor {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace {

// Qt accepts its options with one dash or two.
QString OptionValue(const QStringList& arguments, const QString& name) {
    // Scanning starts after the program name and stops before the last argument, since the option
    // needs a following value; the first match wins.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == u'-' + name || argument == QStringLiteral("--") + name) {
            return arguments.at(i + 1);
        }
    }
    return {};
}

class Socket {
  public:
    // SOCK_CLOEXEC keeps child processes from inheriting the descriptor; if socket fails, fd_ is
    // −1 and Connect returns false.
    Socket(int family, int type) : fd_(::socket(family, type | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool Connect(const sockaddr* address, socklen_t length) const {
        return fd_ >= 0 && ::connect(fd_, address, length) == 0;
    }

  private:
    int fd_;
};

// A listening socket is all that is asked: no handshake, so the check costs one connect.
bool LocalSocketListens(const QByteArray& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract-namespace name begins with a NUL in sun_path[0], which the zero-initialised
    // address already holds, so the path is copied after it.
    const qsizetype offset = abstract ? 1 : 0;
    // A file path needs room for its terminating NUL, so the path plus the offset must be shorter
    // than sun_path.
    if (path.isEmpty() || path.size() + offset >= qsizetype(sizeof address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
    // The abstract length counts only the name's bytes, while a file path adds its terminator; for
    // "/tmp/.X11-unix/X0", 17 bytes, both come to offsetof + 18.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(offset + path.size()) +
                                  (abstract ? 0 : 1));
    return Socket(AF_UNIX, SOCK_STREAM)
        .Connect(reinterpret_cast<const sockaddr*>(&address), length);
}

bool TcpPortListens(const QByteArray& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // getaddrinfo can return several addresses, such as IPv4 and IPv6; each is tried until one
    // connects.
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) !=
        0) {
        return false;
    }
    bool listens = false;
    for (const addrinfo* candidate = found; candidate && !listens; candidate = candidate->ai_next) {
        listens = Socket(candidate->ai_family, candidate->ai_socktype)
                      .Connect(candidate->ai_addr, candidate->ai_addrlen);
    }
    ::freeaddrinfo(found);
    return listens;
}

// DISPLAY is [host]:number[.screen]; an empty host or "unix" means the local socket, which the
// X server offers both in the abstract namespace and as a file.
bool XDisplayReachable(const QString& display) {
    // The last colon is used, so a host containing colons stays whole; ":1.0" gives the number 1
    // once the screen after the dot is dropped.
    const qsizetype colon = display.lastIndexOf(u':');
    if (colon < 0) {
        return false;
    }
    bool isNumber = false;
    const int number = display.mid(colon + 1).section(u'.', 0, 0).toInt(&isNumber);
    if (!isNumber || number < 0) {
        return false;
    }
    const QString host = display.left(colon);
    if (host.isEmpty() || host == QLatin1String("unix")) {
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
        // The abstract socket is tried first and the file in /tmp/.X11-unix second.
        return LocalSocketListens(path, true) || LocalSocketListens(path, false);
    }
    // X over TCP listens on port 6000 plus the display number, e.g. "host:2" gives 6002.
    return TcpPortListens(host.toLocal8Bit(), 6000 + number);
}

bool WaylandDisplayReachable(const QString& name) {
    // An absolute name is the socket path itself; any other name is relative to XDG_RUNTIME_DIR,
    // e.g. "wayland-0".
    if (name.startsWith(u'/')) {
        return LocalSocketListens(name.toLocal8Bit(), false);
    }
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    return !runtimeDir.isEmpty() &&
           LocalSocketListens(runtimeDir + '/' + name.toLocal8Bit(), false);
}

QString XDisplayName(const QStringList& arguments) {
    const QString option = OptionValue(arguments, QStringLiteral("display"));
    // A -display option on the command line overrides DISPLAY.
    return option.isEmpty() ? qEnvironmentVariable("DISPLAY") : option;
}

QString NeedsDesktop(const QString& why) {
    return QStringLiteral("needs a desktop session to show its window, but %1").arg(why);
}

QString Unreachable(const QString& variable, const QString& value) {
    return QStringLiteral("%1=%2 cannot be reached").arg(variable, value);
}

// A platform the user named is kept; only the two desktop ones can be checked beforehand.
QString ProblemWithChosenPlatform(const QString& chosen, const QStringList& arguments) {
    // QT_QPA_PLATFORM may list fallbacks after ';' and plugin options after ':'; only the first
    // plugin name is checked, e.g. "xcb:opt;wayland" gives "xcb".
    const QString plugin = chosen.section(u';', 0, 0).section(u':', 0, 0);
    if (plugin == QLatin1String("xcb")) {
        const QString display = XDisplayName(arguments);
        if (display.isEmpty()) {
            return NeedsDesktop(QStringLiteral("DISPLAY is unset"));
        }
        return XDisplayReachable(display)
                   ? QString()
                   : NeedsDesktop(Unreachable(QStringLiteral("DISPLAY"), display));
    }
    if (plugin.startsWith(QLatin1String("wayland"))) {
        // Like the Wayland client library, fall back to the first compositor's socket.
        QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
        if (name.isEmpty()) {
            name = QStringLiteral("wayland-0");
        }
        return WaylandDisplayReachable(name)
                   ? QString()
                   : NeedsDesktop(Unreachable(QStringLiteral("WAYLAND_DISPLAY"), name));
    }
    // Any other plugin, such as offscreen, passes without a check.
    return {};
}

}  // namespace

PlatformChoice ChoosePlatform(const QStringList& arguments) {
    QString chosen = OptionValue(arguments, QStringLiteral("platform"));
    if (chosen.isEmpty()) {
        chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    }
    if (!chosen.isEmpty()) {
        // The platform is left empty because the user's choice is already in force through the
        // arguments or the environment.
        return {QString(), ProblemWithChosenPlatform(chosen, arguments)};
    }

    const QString x = XDisplayName(arguments);
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const bool xReachable = !x.isEmpty() && XDisplayReachable(x);
    const bool waylandReachable = !wayland.isEmpty() && WaylandDisplayReachable(wayland);
    // Under Wayland the title bar is Qt's own, with minimise and maximise buttons whatever the
    // window's flags say; through XWayland the compositor draws it and honours them.
    if (xReachable) {
        // "xcb;wayland" lets Qt fall back to Wayland if the xcb plugin fails.
        return {waylandReachable ? QStringLiteral("xcb;wayland") : QStringLiteral("xcb"), {}};
    }
    if (waylandReachable) {
        return {QStringLiteral("wayland"), {}};
    }
    // Unset variables get their own message, separate from ones that are set but unreachable.
    if (x.isEmpty() && wayland.isEmpty()) {
        return {QString(), NeedsDesktop(QStringLiteral("DISPLAY and WAYLAND_DISPLAY are unset"))};
    }
    QStringList unreachable;
    if (!x.isEmpty()) {
        unreachable << Unreachable(QStringLiteral("DISPLAY"), x);
    }
    if (!wayland.isEmpty()) {
        unreachable << Unreachable(QStringLiteral("WAYLAND_DISPLAY"), wayland);
    }
    // Example: "… but DISPLAY=:0 cannot be reached and WAYLAND_DISPLAY=wayland-0 cannot be
    // reached".
    return {QString(), NeedsDesktop(unreachable.join(QLatin1String(" and ")))};
}

#else

// Windows and macOS always have their one window system.
PlatformChoice ChoosePlatform(const QStringList&) {
    // An empty choice leaves the plugin to Qt and reports no problem.
    return {};
}

#endif

}  // namespace kalvenor
