// The built program's manners on the command line and without a display, as a shell or a cron
// job meets them: what it prints, where, and its exit status.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// Its defaults stand for a run that never finished, since Run returns it untouched after a
// timeout; such a run then fails the exit check.
struct Outcome {
    QProcess::ExitStatus exit = QProcess::CrashExit;
    int status = -1;
    QString out;
    QString err;
};

// Leaves a socket file behind with nobody listening, as a compositor that crashed does.
bool MakeDeadSocket(const QString& path) {
    // Binding creates the socket file, and closing it without listening leaves a path that refuses
    // connections. Returns false if the socket cannot be made or the path cannot be bound.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed first, so a path shorter than sun_path ends in a zero byte without one being copied.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return bound;
}

// An X display over TCP (as ssh forwards it) whose port nobody listens on any more.
QString DeadTcpDisplay() {
    QTcpServer server;
    for (quint16 port = 6100; port < 6200; ++port) {
        if (server.listen(QHostAddress::LocalHost, port)) {
            server.close();
            return QStringLiteral("127.0.0.1:%1").arg(port - 6000);
        }
    }
    return {};
}

// A local display number no X server has claimed: neither its lock file nor its socket exists.
QString UnclaimedLocalDisplay() {
    // Returns the first free number from 900 to 999, e.g. ":900", or empty if every one is
    // claimed.
    for (int number = 900; number < 1000; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) &&
            !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
            return QStringLiteral(":%1").arg(number);
        }
    }
    return {};
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void answers_data();
    void answers();

  private:
    Outcome Run(const QStringList& arguments, const QStringList& environment) const;

    // One folder serves every run as XDG_RUNTIME_DIR and holds the dead Wayland socket; it is
    // removed when the test object goes.
    QTemporaryDir runtimeDir_;
};

Outcome CommandLineTest::Run(const QStringList& arguments, const QStringList& environment) const {
    // Every display setting is dropped, so only the row's own settings decide whether a display
    // exists.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) {
        env.remove(QLatin1String(name));
    }
    // A relative WAYLAND_DISPLAY such as "wayland-dead" is looked up in XDG_RUNTIME_DIR, so it
    // points into the temporary folder.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    for (const QString& setting : environment) {
        // Splits at the first '=', so "A=b=c" sets A to "b=c".
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KALVENOR_DRILL_PROGRAM), arguments);
    Outcome outcome;
    // After 20 seconds the program is killed and reaped, and the default Outcome is returned.
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return outcome;
    }
    outcome.exit = program.exitStatus();
    outcome.status = program.exitCode();
    outcome.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    outcome.err = QString::fromLocal8Bit(program.readAllStandardError());
    return outcome;
}

void CommandLineTest::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // whole output, as a pattern
    QTest::addColumn<QString>("err");  // one line, as a pattern

    // A failed check here aborts the data function, so no row runs without its socket or display
    // names.
    QVERIFY(runtimeDir_.isValid());
    const QString deadWayland = runtimeDir_.filePath(QStringLiteral("wayland-dead"));
    QVERIFY(MakeDeadSocket(deadWayland));
    const QString deadTcp = DeadTcpDisplay();
    QVERIFY(!deadTcp.isEmpty());
    const QString unclaimed = UnclaimedLocalDisplay();
    QVERIFY(!unclaimed.isEmpty());
    const QStringList offscreen{QStringLiteral("QT_QPA_PLATFORM=offscreen")};
    const QString version = QStringLiteral(KALVENOR_DRILL_VERSION);
    // Matches "Usage: kalvenor-drill [options]" first, any lines after it, and a closing pair of
    // lines naming --help then --version.
    const QString help = QStringLiteral(
        "Usage: kalvenor-drill \\[options\\]\\n(.*\\n)*"
        ".*--help.*\\n.*--version.*\\n");
    // Argument mistakes give this line with status 2.
    const QString usage = QStringLiteral("kalvenor-drill: %1; try --help");
    // An unreachable display gives status 1 and this line, with the reason filled in.
    const QString noDesktop = QStringLiteral("kalvenor-drill: needs a desktop session .*%1.*");

    // --help and --version need no display: they are asked over ssh too.
    QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << 0 << help << QString();
    QTest::newRow("-h") << QStringList{"-h"} << QStringList{} << 0 << help << QString();
    QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << 0
                               << QStringLiteral("kalvenor-drill %1\\n").arg(version) << QString();
    // Qt consumes -stylesheet and its value first, leaving --version to be answered.
    QTest::newRow("--version after a Qt option")
        << QStringList{"-stylesheet", "none.qss", "--version"} << QStringList{} << 0
        << QStringLiteral("kalvenor-drill %1\\n").arg(version) << QString();

    QTest::newRow("unknown option") << QStringList{"--bogus"} << offscreen << 2 << QString()
                                    << usage.arg(QStringLiteral("Unknown option 'bogus'"));
    // A single-dash word is reported without its dash, as 'mode'.
    QTest::newRow("unknown single-dash word") << QStringList{"-mode"} << offscreen << 2 << QString()
                                              << usage.arg(QStringLiteral("Unknown option 'mode'"));
    QTest::newRow("argument") << QStringList{"problems.txt"} << offscreen << 2 << QString()
                              << usage.arg(QStringLiteral("unexpected argument 'problems.txt'"));
    // Qt takes its own options before the program looks: only the stranger is named, and
    // -platform is obeyed, for there is no display to fall back on.
    QTest::newRow("Qt's options are Qt's")
        << QStringList{"-platform", "offscreen", "-style", "fusion", "-reverse", "--bogus"}
        << QStringList{} << 2 << QString() << usage.arg(QStringLiteral("Unknown option 'bogus'"));

    QTest::newRow("no display at all")
        << QStringList{} << QStringList{} << 1 << QString()
        << noDesktop.arg(QStringLiteral("DISPLAY and WAYLAND_DISPLAY are unset"));
    QTest::newRow("no X server on that display")
        << QStringList{} << QStringList{"DISPLAY=" + unclaimed} << 1 << QString()
        << noDesktop.arg(QStringLiteral("DISPLAY=%1 cannot be reached").arg(unclaimed));
    QTest::newRow("X server gone")
        << QStringList{} << QStringList{"DISPLAY=" + deadTcp} << 1 << QString()
        << noDesktop.arg(QStringLiteral("DISPLAY=%1 cannot be reached").arg(deadTcp));
    QTest::newRow("compositor gone")
        << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-dead"} << 1 << QString()
        << noDesktop.arg(QStringLiteral("WAYLAND_DISPLAY=wayland-dead cannot be reached"));
    // Here WAYLAND_DISPLAY is an absolute path; the pattern only asks that DISPLAY be named before
    // WAYLAND_DISPLAY.
    QTest::newRow("both gone") << QStringList{}
                               << QStringList{"DISPLAY=" + deadTcp,
                                              "WAYLAND_DISPLAY=" + deadWayland}
                               << 1 << QString()
                               << noDesktop.arg(QStringLiteral("DISPLAY=.*WAYLAND_DISPLAY="));
    // Choosing the X platform with a dead server gives the same report as reaching it through
    // DISPLAY alone.
    QTest::newRow("X chosen, not there")
        << QStringList{"-platform", "xcb"} << QStringList{"DISPLAY=" + deadTcp} << 1 << QString()
        << noDesktop.arg(QStringLiteral("DISPLAY=%1 cannot be reached").arg(deadTcp));
    // Even with xcb asked for and no display, --version is answered with status 0.
    QTest::newRow("options still judged without a display")
        << QStringList{"--version", "-platform", "xcb"} << QStringList{} << 0
        << QStringLiteral("kalvenor-drill %1\\n").arg(version) << QString();
}

void CommandLineTest::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Outcome outcome = Run(arguments, environment);
    // A crash would leave a core file behind; a plain exit leaves none.
    QCOMPARE(outcome.exit, QProcess::NormalExit);
    QCOMPARE(outcome.status, status);
    // Anchors the pattern so it must match the whole text, not just part of it.
    const auto whole = [](const QString& pattern) {
        return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
    };
    QVERIFY2(whole(out).match(outcome.out).hasMatch(), qPrintable(outcome.out));
    // An empty expected err means standard error must be empty; otherwise it must be exactly one
    // line plus its newline.
    if (err.isEmpty()) {
        QVERIFY2(outcome.err.isEmpty(), qPrintable(outcome.err));
    } else {
        QVERIFY2(whole(err + QStringLiteral("\\n")).match(outcome.err).hasMatch(),
                 qPrintable(outcome.err));
    }
}

// The test process opens no window itself; only the started program is checked for a display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
