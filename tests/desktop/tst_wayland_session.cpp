// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/private_desktop.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A Wayland session as GNOME's and Plasma's are: a compositor, with an X server beside it for
// X11 programs. Here the compositor is a headless weston and the X server a private desktop.
class TestWaylandSession : public QObject {
    Q_OBJECT
private slots:
    void gameShowsOnTheXServer();
};

namespace {

constexpr auto SocketName = "trelquin-test";
constexpr int StartTimeoutMs = 30000;

// Ends the program at the end of the test, by its own process.
struct StoppedAtEnd {
    void operator()(QProcess* process) const
    {
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        process->waitForFinished();
        delete process;
    }
};
using Running = std::unique_ptr<QProcess, StoppedAtEnd>;

Running start(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    Running process(new QProcess);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(program, arguments);
    return process;
}

QProcessEnvironment withChanges(QProcessEnvironment environment, const QStringList& changes)
{
    for (const QString& change : changes) {
        if (change.contains('='))
            environment.insert(change.section('=', 0, 0), change.section('=', 1));
        else
            environment.remove(change);
    }
    return environment;
}

}  // namespace

void TestWaylandSession::gameShowsOnTheXServer()
{
    // With a Wayland compositor running, the game's first window shows on the session's X server.
    PrivateDesktop desktop;
    QVERIFY2(desktop.isReady(), qPrintable(desktop.error()));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // A compositor keeps its socket in a runtime folder that only its user may enter.
    const QString runtime = home.filePath("runtime");
    QVERIFY(QDir().mkdir(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const QProcessEnvironment session = withChanges(QProcessEnvironment::systemEnvironment(),
                                                    {"XDG_RUNTIME_DIR=" + runtime, "HOME=" + home.path(),
                                                     "XDG_CONFIG_HOME=" + home.filePath("config")});
    Running compositor = start("weston", {"--backend=headless-backend.so", QString("--socket=") + SocketName}, session);
    QVERIFY2(compositor->waitForStarted(), "weston could not be started");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime + "/" + SocketName), StartTimeoutMs);

    // The player's session as a login gives it: nothing chooses Qt's platform.
    Running game = start(GAME_PROGRAM, {},
                         withChanges(session, desktop.environmentChanges()
                                                  + QStringList{"QT_QPA_PLATFORM", "XDG_SESSION_TYPE=wayland",
                                                                QString("WAYLAND_DISPLAY=") + SocketName}));
    QVERIFY2(game->waitForStarted(), "the game could not be started");
    QTRY_VERIFY_WITH_TIMEOUT(desktop.windowTitled("Inicio") != 0, StartTimeoutMs);
    QCOMPARE(game->state(), QProcess::Running);
    QCOMPARE(compositor->state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestWaylandSession)
#include "tst_wayland_session.moc"
