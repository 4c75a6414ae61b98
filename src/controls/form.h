#pragma once

#include "controls/twips.h"

#include <QImage>
#include <QWidget>

class Program;
class QMenuBar;

// The client area of a window: white, with an optional background picture drawn at its own
// size from the top-left corner. A mouse move over it is a move over the bare window.
class ClientArea : public QWidget {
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
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QColor m_backColor;
    QImage m_picture;
};

// A window of the game. The program creates it hidden on its first touch and runs its Load;
// closing it, by its close box or by code, is its Unload, after which the program forgets it
// and the next touch loads a fresh one.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(Program& program, const QString& name, QSize clientTwips);

    Program& program() const { return m_program; }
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

protected:
    // The game's windows have a fixed size and so never a maximise button.
    enum class TitleButtons { CloseOnly, MinimiseAndClose };
    void setTitleButtons(TitleButtons buttons);
    QMenuBar* addMenuBar();
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Program& m_program;
    ClientArea* m_client;
    QWidget* m_owner = nullptr;
    bool m_placed = false;
};
