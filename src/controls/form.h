// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <optional>


class QMenuBar;

// The client area of a window: white, with an optional background picture drawn at its own
// size from the top-left corner. A mouse move over it is a move over the bare window.
class ClientArea : public Control<ClientArea, QWidget> {
    Q_OBJECT
public:
    explicit ClientArea(QWidget* parent);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color);
    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture);

signals:
    void MouseMove();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_backColor;
    QImage m_picture;
};

// A window with a fixed client area placed in twips. Closing it, by its close box or by code,
// is its Unload; once the Unload lets it go, the window reports itself unloaded, and whoever
// owns it lets it go.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString& name, QSize clientTwips);
    ~Form() override;

    ClientArea* client() const { return m_client; }

    virtual void Form_Load() {}
    // Setting cancel keeps the window open.
    virtual void Form_Unload(bool& cancel) { Q_UNUSED(cancel); }
    // A key that no control of the window took.
    virtual void Form_KeyPress(int& keyAscii) { Q_UNUSED(keyAscii); }
    virtual void Form_MouseMove() {}

    // Unloads the window as its close box would; false when the Unload kept it open.
    bool unload();
    // Opens the window centred over another one instead of centred on the screen.
    void centerOver(QWidget* owner) { m_owner = owner; }
    // Keeps the window above another one, as the desktop keeps a dialog above the window it
    // belongs to; the other window does not own it, since the program deletes every window.
    void stayAbove(QWidget* owner);
    // Opens the window with its frame's top-left corner at a fixed place on the screen, in twips.
    void openAt(QPoint twips) { m_fixedPlace = twips; }
    // The window's frame on the screen, title bar and borders included. Until the desktop has
    // framed the window, the frame of the game's framed windows stands in for its own.
    QRect frameOnScreen();
    // Puts the frame's top-left corner at a point of the screen, in pixels.
    void moveFrameTo(QPoint topLeft);
    // Shows the window, back from minimised, above the others as the active window.
    void bringToFront();
    // A window that sizes itself at its load.
    void setClientHeight(int twips);
    // Takes the window out of the game without its Unload, as the program's end does: its
    // timers stop and its controls reach its handlers no more, so that nothing in it runs, or
    // loads a window again, while it is taken down.
    void shutDown();

signals:
    void Unloaded(Form* form);

protected:
    // The game's windows have a fixed size and so never a maximise button.
    enum class TitleButtons { CloseOnly, MinimiseAndClose };
    void setTitleButtons(TitleButtons buttons);
    QMenuBar* addMenuBar();
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void stopTimers();

    ClientArea* m_client;
    QWidget* m_owner = nullptr;
    QPointer<QWidget> m_above;
    std::optional<QPoint> m_fixedPlace;
    bool m_placed = false;
};
