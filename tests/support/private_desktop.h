// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

struct xcb_connection_t;

// A desktop of one test's own: an X server (Xvfb) with the openbox window manager on it, for
// the behaviour that only a window manager gives: stacking, activation, minimising, frames.
// The server picks a display that no other test uses, and both programs stop with the
// desktop, by their process ids. A program shows its windows here once it runs in
// environment() (a child) or after enter() (this process, before its QGuiApplication).
class PrivateDesktop {
public:
    explicit PrivateDesktop(QSize screen = {1600, 1000});
    ~PrivateDesktop();
    PrivateDesktop(const PrivateDesktop&) = delete;
    PrivateDesktop& operator=(const PrivateDesktop&) = delete;

    // True once a client can connect and the window manager manages windows; otherwise
    // error() tells which step did not come about in time.
    bool isReady() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // ":N"
    QString display() const { return m_display; }
    QSize screenSize() const { return m_screen; }

    // The variables that send a Qt program's windows here, as X11 windows: DISPLAY set,
    // QT_QPA_PLATFORM=xcb, WAYLAND_DISPLAY removed. Each entry "NAME=VALUE", or "NAME" alone
    // for one to remove.
    QStringList environmentChanges() const;
    // The same changes made to this process's own environment.
    void enter() const;

    // What the window manager says of the windows it manages; a window is given by its X
    // window id, a QWidget's winId().
    quint32 activeWindow() const;
    // Bottom to top.
    QList<quint32> stackingOrder() const;
    bool isAbove(quint32 upper, quint32 lower) const;
    // The managed window with this title; 0 when there is none.
    quint32 windowTitled(const QString& title) const;
    bool isMinimised(quint32 window) const;
    quint32 transientFor(quint32 window) const;
    // The window's place and size on the screen, without the frame around it.
    QRect geometry(quint32 window) const;
    // The window's frame on the screen: the window with the border and title bar around it.
    QRect frameGeometry(quint32 window) const;

    // Real input, as a player gives it, through the X server's test extension (xdotool); each
    // returns once xdotool has sent it, so a test waits for its effect. False when xdotool failed.
    bool click(QPoint onScreen) const;
    // Since the last click; a program takes a click soon after another at the same place for
    // a double click.
    qint64 millisecondsSinceClick() const;
    // A key by its X name: "Return", "b", "7".
    bool pressKey(const QString& keyName) const;
    // What a task bar does with a window: the window manager minimises it, or activates it.
    bool minimise(quint32 window) const;
    bool activate(quint32 window) const;

private:
    bool startServer();
    bool startWindowManager();
    bool waitForWindowManager();
    // The file that the window manager makes once it has started.
    QString startedMark() const;
    bool runXdotool(const QStringList& arguments) const;
    QList<quint32> windowsOf(quint32 window, const char* property) const;
    QString titleOf(quint32 window) const;
    quint32 atom(const char* name) const;
    void stop(pid_t& pid);

    QSize m_screen;
    QTemporaryDir m_home;
    QString m_display;
    QString m_error;
    pid_t m_server = -1;
    pid_t m_windowManager = -1;
    mutable QElapsedTimer m_sinceClick;
    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
};
