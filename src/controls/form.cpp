// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/form.h"

#include "controls/colors.h"
#include "controls/focus.h"
#include "controls/keycodes.h"
#include "controls/timer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// What the desktop draws around a window that it shows; none for one not on the screen yet,
// whose frame Qt can only guess (on X11 from the window's size alone). The window's handle asks
// the desktop afresh, where QWidget keeps the first guess.
QMargins shownFrame(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return window.isVisible() && handle && handle->isExposed() ? handle->frameMargins() : QMargins();
}

}

ClientArea::ClientArea(QWidget* parent)
    : Control(parent, "client")
    , m_backColor(Colors::White)
{
}

void ClientArea::setBackColor(const QColor& color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    update();
}

void ClientArea::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void ClientArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
    if (!m_picture.isNull())
        painter.drawImage(QPoint(0, 0), m_picture);
}

Form::Form(const QString& name, QSize clientTwips)
    : m_client(new ClientArea(this))
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_client);
    m_client->setFixedSize(px(clientTwips.width()), px(clientTwips.height()));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_client, &ClientArea::MouseMove, this, &Form::Form_MouseMove);
}

Form::~Form()
{
    // The handlers belong to the part of the window already destroyed, while Qt has yet to
    // take its controls down: a text box that loses the focus then must reach none of them.
    shutDown();
}

void Form::shutDown()
{
    stopTimers();
    for (QObject* control : findChildren<QObject*>())
        control->disconnect(this);
}

void Form::stopTimers()
{
    for (Timer* timer : findChildren<Timer*>())
        timer->setEnabled(false);
}

QMenuBar* Form::addMenuBar()
{
    auto* bar = new QMenuBar(this);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
    return bar;
}

void Form::setTitleButtons(TitleButtons buttons)
{
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (buttons == TitleButtons::MinimiseAndClose)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    // Every window wears the program's icon, one icon for all: Qt caches the pixmaps it draws
    // from an icon under the identity of the icon's own pixmap, so a game's dialogs add nothing
    // to the pixmap cache.
    static const QIcon programIcon(":/icon.png");
    setWindowIcon(programIcon);
}

void Form::stayAbove(QWidget* owner)
{
    // On X11 Qt names a window's transient parent only for a dialog or a tool window.
    if (windowType() == Qt::Window)
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    m_above = owner;
}

QRect Form::frameOnScreen()
{
    // The window takes its fixed size first; the layout would size it only when it shows.
    layout()->activate();
    QMargins frame = shownFrame(*this);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto window = windows.begin(); frame.isNull() && window != windows.end(); ++window)
        frame = shownFrame(**window);
    return geometry().marginsAdded(frame);
}

void Form::moveFrameTo(QPoint topLeft)
{
    // The client's place, worked out from the frame: where a window not framed yet is moved
    // to, Qt puts its frame or its client, depending on what the window has been through.
    const QRect frame = frameOnScreen();
    setGeometry(geometry().translated(topLeft - frame.topLeft()));
    m_placed = true;
}

void Form::bringToFront()
{
    showNormal();
    raise();
    giveFocus(this);
}

void Form::setClientHeight(int twips)
{
    m_client->setFixedHeight(px(twips));
}

bool Form::unload()
{
    return close();
}

void Form::closeEvent(QCloseEvent* event)
{
    // A disabled window takes no input, its close box included; closing it by code still unloads it.
    if (event->spontaneous() && !isEnabled()) {
        event->ignore();
        return;
    }
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    // An unloaded window's timers tick no more, though the window itself goes only later.
    stopTimers();
    emit Unloaded(this);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // Only keys aimed at the window itself: a focused control that passes a key on keeps it.
    QWidget* focus = focusWidget();
    int code = KeyCodes::fromKeyEvent(*event);
    if ((focus && focus != this) || code == KeyCodes::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    Form_KeyPress(code);
    event->accept();
}

void Form::showEvent(QShowEvent* event)
{
    // The desktop learns which window this one belongs to as it maps it, just after this event.
    if (m_above && windowHandle())
        windowHandle()->setTransientParent(m_above->windowHandle());
    QWidget::showEvent(event);
    if (m_placed)
        return;
    // At its first showing, once its load has sized it.
    if (m_fixedPlace) {
        moveFrameTo(QPoint(px(m_fixedPlace->x()), px(m_fixedPlace->y())));
        return;
    }
    m_placed = true;
    const QRect area = m_owner ? m_owner->frameGeometry() : screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}
