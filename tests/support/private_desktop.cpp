// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/private_desktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Runs an X server with a window manager of its own, and lets tests look at its windows and act on
// them. Construction starts Xvfb, connects to it, starts openbox and waits until it manages the
// screen; a step that fails leaves its reason in m_error and ends the sequence. Queries then go
// over the xcb connection, while clicks, keys and window requests are made by xdotool processes.
// The same list of environment changes serves openbox, xdotool and enter(), so all of them meet on
// the same display.
extern char** environ;

namespace {

using namespace std::chrono_literals;

// Generous, for a machine busy with a parallel build and test run.
constexpr auto StartTimeout = 30s;
// Pause between two looks at a condition or at a child that is ending.
constexpr auto PollInterval = 20ms;
constexpr auto StopTimeout = 5s;
// The descriptor on which Xvfb writes the display it chose, once it takes clients.
constexpr int DisplayFd = 3;
// The state that ICCCM gives an iconified window in the first value of WM_STATE.
constexpr quint32 IconicState = 3;

// An entry without "=" comes back whole, so a bare name that asks for removal is matched like any
// other.
QString variableName(const QString& entry)
{
    return entry.section('=', 0, 0);
}

// This process's environment with the changes made: "NAME=VALUE" sets, "NAME" removes.
std::vector<std::string> environmentWith(const QStringList& changes)
{
    QStringList changed;
    for (const QString& change : changes)
        changed.append(variableName(change));
    std::vector<std::string> result;
    // Drops every inherited entry that the changes name, so that a new value never stands beside
    // the old one. With DISPLAY=:0 inherited and "DISPLAY=:1" as a change, only :1 is passed on.
    for (char** entry = environ; *entry; ++entry) {
        if (!changed.contains(variableName(QString::fromLocal8Bit(*entry))))
            result.emplace_back(*entry);
    }
    for (const QString& change : changes) {
        if (change.contains('='))
            result.push_back(change.toStdString());
    }
    return result;
}

// The pointers lead into the given strings, which must outlive them and stay unmodified. The
// closing null ends the array, as posix_spawn expects.
std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& string : strings)
        pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts a program, silenced: the tests report what went wrong themselves. With a pipe, the
// child has its writing end as DisplayFd. -1 when the program could not be started.
pid_t spawn(const QStringList& command, const QStringList& environmentChanges, int displayPipe = -1)
{
    std::vector<std::string> arguments;
    for (const QString& argument : command)
        arguments.push_back(argument.toStdString());
    std::vector<std::string> environment = environmentWith(environmentChanges);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The pipe's own descriptors close when the program starts, but the duplicate made here does
    // not inherit that flag and stays open for it.
    if (displayPipe >= 0)
        posix_spawn_file_actions_adddup2(&actions, displayPipe, DisplayFd);
    pid_t pid = -1;
    // The result is an error number, with 0 for success; the program is looked up in PATH.
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// Does not block. A true result also reaps the child, after which its pid may belong to another
// process, so the caller must forget it.
bool hasExited(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

// Tries the condition at once and then after each pause, and returns false only when the time has
// run out. True means that the condition ended the wait, which the callers below also use to stop
// early when a child has died.
template <class Condition>
bool waitFor(Condition condition)
{
    const QDeadlineTimer deadline(StartTimeout);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// The caller must free an xcb reply with free(). A failed request gives null, which the pointer
// holds without calling free, so users test it first.
template <class Reply>
ReplyPointer<Reply> owned(Reply* reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

}

PrivateDesktop::PrivateDesktop(QSize screen)
    : m_screen(screen)
{
    // The conditions run in order and stop at the first failure: openbox needs the display that
    // startServer finds, and the wait needs a running openbox.
    if (!m_home.isValid())
        m_error = "no temporary folder for the window manager";
    else if (startServer() && startWindowManager())
        waitForWindowManager();
}

PrivateDesktop::~PrivateDesktop()
{
    // The connection goes first and the server last, so that openbox can end while its display is
    // still there.
    if (m_connection)
        xcb_disconnect(m_connection);
    stop(m_windowManager);
    stop(m_server);
}

bool PrivateDesktop::startServer()
{
    int ends[2];
    // Close-on-exec keeps both ends out of the started programs, except for the copy that spawn
    // makes on purpose.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        m_error = "no pipe for the X server's display number";
        return false;
    }
    // Width, height and colour depth in the form Xvfb takes: 1280 by 800 gives "1280x800x24".
    const QString screen = QString("%1x%2x24").arg(m_screen.width()).arg(m_screen.height());
    // With -displayfd the server picks a free display itself, so test programs running side by
    // side do not collide. -noreset keeps it from resetting when its last client leaves.
    m_server = spawn({"Xvfb", "-displayfd", QString::number(DisplayFd), "-screen", "0", screen,
                      "-nolisten", "tcp", "-noreset"},
                     {}, ends[1]);
    // Xvfb must hold the only writing end. With this one left open, its early death would not end
    // the read below, which would wait for the whole timeout.
    close(ends[1]);
    // Xvfb writes the number once it takes clients, and closes its end when it ends.
    QByteArray number;
    const QDeadlineTimer deadline(StartTimeout);
    while (m_server > 0 && !number.endsWith('\n')) {
        pollfd readable{ends[0], POLLIN, 0};
        char next;
        // Leaves the loop on timeout, on an error and on end of file. Reading byte by byte lets it
        // stop exactly at the newline, and all the polls share one deadline.
        if (poll(&readable, 1, int(deadline.remainingTime())) <= 0 || read(ends[0], &next, 1) != 1)
            break;
        number.append(next);
    }
    close(ends[0]);
    // The newline marks a complete number; digits without it could be only the first part.
    if (!number.endsWith('\n')) {
        m_error = m_server > 0 ? "Xvfb gave no display number" : "Xvfb could not be started";
        return false;
    }
    m_display = ":" + QString::fromLatin1(number.trimmed());

    // Retries until the server accepts a client. True also covers a server that has ended, so
    // m_connection, not this result, tells success; the result only selects the message.
    const bool connected = waitFor([this] {
        m_connection = xcb_connect(m_display.toLocal8Bit().constData(), nullptr);
        if (!xcb_connection_has_error(m_connection))
            return true;
        // xcb_connect returns an object even on failure, and that object has to be released before
        // the next attempt.
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        if (!hasExited(m_server))
            return false;
        m_server = -1;
        return true;
    });
    if (!m_connection) {
        m_error = connected ? "Xvfb ended before a client could connect" : "no client could connect to Xvfb";
        return false;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    return true;
}

bool PrivateDesktop::startWindowManager()
{
    // Its settings and caches in a folder of its own; its configuration is the system's.
    const QString home = m_home.path();
    QDir().mkpath(home + "/config");
    QDir().mkpath(home + "/cache");
    // A started process does not manage the screen yet. The start-up command creates the mark file
    // that waitForWindowManager looks for.
    m_windowManager = spawn({"openbox", "--sm-disable", "--startup", "touch " + startedMark()},
                            environmentChanges() + QStringList{"XDG_CONFIG_HOME=" + home + "/config",
                                                               "XDG_CACHE_HOME=" + home + "/cache"});
    if (m_windowManager < 0) {
        m_error = "openbox could not be started";
        return false;
    }
    return true;
}

bool PrivateDesktop::waitForWindowManager()
{
    // Openbox runs its start-up command once it manages the screen and its windows.
    bool ended = false;
    const bool managing = waitFor([this, &ended] {
        // Checked before the mark, so that an openbox that dies early is reported at once instead
        // of after the timeout.
        ended = hasExited(m_windowManager);
        return ended || QFileInfo::exists(startedMark());
    });
    if (ended) {
        // hasExited has reaped it, so the destructor must not signal this pid any more.
        m_windowManager = -1;
        m_error = "openbox ended at its start";
    } else if (!managing) {
        m_error = "openbox did not take the screen over";
    }
    return isReady();
}

// Asks with SIGTERM, and after StopTimeout forces the end with SIGKILL and waits for it, so no
// zombie is left. The pid becomes -1, which makes a second call harmless, as it is for a program
// that never started.
void PrivateDesktop::stop(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    const QDeadlineTimer deadline(StopTimeout);
    while (!hasExited(pid)) {
        if (deadline.hasExpired()) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    pid = -1;
}

QString PrivateDesktop::startedMark() const
{
    return m_home.filePath("started");
}

// Needs m_display, so it is of use only after startServer. The bare WAYLAND_DISPLAY removes that
// variable.
QStringList PrivateDesktop::environmentChanges() const
{
    return {"DISPLAY=" + m_display, "QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY"};
}

// Changes this process's own environment. It must run before the QApplication is constructed,
// because Qt chooses its platform and display then.
void PrivateDesktop::enter() const
{
    for (const QString& change : environmentChanges()) {
        const QByteArray name = variableName(change).toLocal8Bit();
        if (change.contains('='))
            qputenv(name.constData(), change.section('=', 1).toLocal8Bit());
        else
            qunsetenv(name.constData());
    }
}

// The false argument makes the server create an atom it does not know yet, so XCB_ATOM_NONE comes
// back only when the request itself fails.
quint32 PrivateDesktop::atom(const char* name) const
{
    const auto reply = owned(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, false, std::strlen(name), name), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// Reads any property made of 32-bit values, not only window lists: WM_STATE and the frame extents
// come through here too. At most 1024 values are fetched.
QList<quint32> PrivateDesktop::windowsOf(quint32 window, const char* property) const
{
    QList<quint32> values;
    if (!m_connection)
        return values;
    const auto reply = owned(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, false, window, atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    // A property that the window lacks is reported with format 0 and so gives an empty list.
    if (!reply || reply->format != 32)
        return values;
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // The length is in bytes, so 12 bytes make 3 values. They are copied, since the reply is freed
    // on return.
    values = QList<quint32>(data, data + xcb_get_property_value_length(reply.get()) / 4);
    return values;
}

quint32 PrivateDesktop::activeWindow() const
{
    return windowsOf(m_root, "_NET_ACTIVE_WINDOW").value(0);
}

// Bottom window first and top window last, the order that isAbove relies on.
QList<quint32> PrivateDesktop::stackingOrder() const
{
    return windowsOf(m_root, "_NET_CLIENT_LIST_STACKING");
}

bool PrivateDesktop::isAbove(quint32 upper, quint32 lower) const
{
    const QList<quint32> order = stackingOrder();
    const qsizetype upperPlace = order.indexOf(upper);
    const qsizetype lowerPlace = order.indexOf(lower);
    // A window missing from the list has place -1 and makes the answer false. With the order {5,
    // 9}, 9 is above 5 because 1 > 0.
    return upperPlace >= 0 && lowerPlace >= 0 && upperPlace > lowerPlace;
}

QString PrivateDesktop::titleOf(quint32 window) const
{
    if (!m_connection)
        return {};
    const auto reply = owned(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, false, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 1024),
        nullptr));
    if (!reply)
        return {};
    // The value has no terminating null, so its length has to be passed along.
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

// Returns the first window with exactly this title, or 0 when there is none.
quint32 PrivateDesktop::windowTitled(const QString& title) const
{
    for (quint32 window : windowsOf(m_root, "_NET_CLIENT_LIST")) {
        if (titleOf(window) == title)
            return window;
    }
    return 0;
}

bool PrivateDesktop::isMinimised(quint32 window) const
{
    // A window without WM_STATE gives 0 and so counts as not minimised.
    return windowsOf(window, "WM_STATE").value(0) == IconicState;
}

quint32 PrivateDesktop::transientFor(quint32 window) const
{
    return windowsOf(window, "WM_TRANSIENT_FOR").value(0);
}

QRect PrivateDesktop::geometry(quint32 window) const
{
    const auto size = owned(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    // A window manager may put the window inside a frame, which makes its own position relative to
    // that frame. Translating its corner to the root gives the place on the screen.
    const auto origin = owned(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
    if (!size || !origin)
        return {};
    return QRect(origin->dst_x, origin->dst_y, size->width, size->height);
}

QRect PrivateDesktop::frameGeometry(quint32 window) const
{
    // Left, right, top, bottom, as the window manager publishes them.
    const QList<quint32> frame = windowsOf(window, "_NET_FRAME_EXTENTS");
    // QMargins takes left, top, right, bottom, hence the indexes 0, 2, 1, 3. Extents 1, 1, 20, 5
    // around a 200 x 100 window at (101, 120) give a 202 x 125 frame at (100, 100). Missing
    // extents count as 0.
    return geometry(window).marginsAdded(QMargins(frame.value(0), frame.value(2), frame.value(1), frame.value(3)));
}

bool PrivateDesktop::runXdotool(const QStringList& arguments) const
{
    const pid_t pid = spawn(QStringList{"xdotool"} + arguments, environmentChanges());
    int status = 0;
    // Waits for xdotool to end; only a normal exit with code 0 is success.
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool PrivateDesktop::click(QPoint onScreen) const
{
    // Started before xdotool runs, so the measured time is never shorter than the time since the
    // click itself.
    m_sinceClick.start();
    return runXdotool({"mousemove", QString::number(onScreen.x()), QString::number(onScreen.y()), "click", "1"});
}

qint64 PrivateDesktop::millisecondsSinceClick() const
{
    // Before the first click the answer is the largest value, as if the last click were endlessly
    // long ago.
    return m_sinceClick.isValid() ? m_sinceClick.elapsed() : std::numeric_limits<qint64>::max();
}

bool PrivateDesktop::pressKey(const QString& keyName) const
{
    return runXdotool({"key", keyName});
}

// True means that xdotool made the request; the window manager may carry it out a little later, so
// isMinimised may need to be polled.
bool PrivateDesktop::minimise(quint32 window) const
{
    return runXdotool({"windowminimize", QString::number(window)});
}

bool PrivateDesktop::activate(quint32 window) const
{
    return runXdotool({"windowactivate", QString::number(window)});
}
