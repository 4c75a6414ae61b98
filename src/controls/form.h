#pragma once

#include "controls/twips.h"

#include <QImage>
#include <QWidget>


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

// A window with a fixed client area placed in twips. Closing it, by its close box or by code,
// is its Unload; once the Unload lets it go, the window reports itself unloaded, and whoever
// owns it lets it go.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString& name, QSize clientTwips);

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
    // Opens the window with its top-left corner at a fixed place on the screen, in twips.
    void openAt(QPoint twips);
    // A window that sizes itself at its load.
    void setClientHeight(int twips);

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
    ClientArea* m_client;
    QWidget* m_owner = nullptr;
    bool m_placed = false;
};
