// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board_game.h"
#include "board/frmKey.h"
#include "support/private_desktop.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>

// A board played on a private desktop as a player plays it: its windows as the window manager
// stacks, frames and activates them, and real clicks and keys.
struct DesktopGame : BoardGame {
    // For the window manager and the game on a busy machine.
    static constexpr int Timeout = 20000;

    explicit DesktopGame(const PrivateDesktop& desktop, TestProgram::Boxes boxes = TestProgram::Boxes::Fake)
        : BoardGame(1, boxes)
        , desktop(desktop)
    {
    }

    frmKey* keys() const { return test.program->loadedForm<frmKey>(); }

    // The window manager has made the window the active one, and Qt has seen it: it has
    // handled what came before, the window's showing included.
    bool becomesActive(QWidget* window) const
    {
        return QTest::qWaitFor([&] {
            return desktop.activeWindow() == window->winId() && QGuiApplication::focusWindow() == window->windowHandle();
        }, Timeout);
    }

    // The board as the active window, framed as Qt knows it.
    bool showBoard()
    {
        board->show();
        return becomesActive(board) && QTest::qWaitFor([this] {
            return board->windowHandle()->frameGeometry() == frameOf(board);
        }, Timeout);
    }

    // A click on "+": the keyboard window opens as the active window.
    bool openKeyboard()
    {
        return click(board->lblKey) && becomesActive(keys());
    }

    // A click at the control's centre, or at a point of it, once Qt knows where the window
    // manager has put its window. Qt tells a double click by the X server's times of the two
    // presses, which a busy server can bring closer than they were sent: a click comes well
    // after the double-click interval.
    bool click(QWidget* control) const { return click(control, control->rect().center()); }
    bool click(QWidget* control, QPoint at) const
    {
        QWidget* window = control->window();
        const int gap = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 600;
        return QTest::qWaitFor([&] {
            return window->geometry() == desktop.geometry(window->winId()) && desktop.millisecondsSinceClick() > gap;
        }, Timeout) && desktop.click(control->mapToGlobal(at));
    }

    // A click on the menu's title in the board's menu bar, then one on the item.
    bool choose(const char* menuName, QAction* item) const
    {
        auto* menu = board->findChild<QMenu*>(menuName);
        auto* bar = board->findChild<QMenuBar*>();
        const QRect title = bar->actionGeometry(menu->menuAction());
        return click(bar, title.center()) && QTest::qWaitFor([menu] { return menu->isVisible(); }, Timeout)
               && click(menu, menu->actionGeometry(item).center());
    }

    // Each character typed as a key of its own.
    bool type(const QString& characters) const
    {
        for (QChar character : characters) {
            if (!desktop.pressKey(character))
                return false;
        }
        return true;
    }

    QRect frameOf(QWidget* window) const { return desktop.frameGeometry(window->winId()); }

    const PrivateDesktop& desktop;
};

// Closes every message box with Enter once the window manager has made it the active window,
// as a player does; meanwhile the game waits in the box.
class BoxCloser : public QObject {
public:
    explicit BoxCloser(const PrivateDesktop& desktop)
        : m_desktop(desktop)
    {
        connect(&m_poll, &QTimer::timeout, this, &BoxCloser::closeActiveBox);
        m_poll.start(20);
    }

    QStringList closedTexts;

private:
    void closeActiveBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == m_pressed || m_desktop.activeWindow() != box->winId())
            return;
        m_pressed = box;
        closedTexts.append(box->text());
        m_desktop.pressKey("Return");
    }

    const PrivateDesktop& m_desktop;
    QTimer m_poll;
    QPointer<QMessageBox> m_pressed;
};
