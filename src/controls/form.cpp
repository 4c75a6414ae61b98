#include "controls/form.h"

#include "controls/colors.h"
#include "controls/keycodes.h"
#include "controls/timer.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

ClientArea::ClientArea(QWidget* parent)
    : QWidget(parent)
    , m_backColor(Colors::White)
{
    setObjectName("client");
    setMouseTracking(true);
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

void ClientArea::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseMove();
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
    // Every window wears the program's icon.
    setWindowIcon(QIcon(":/icon.png"));
}

void Form::openAt(QPoint twips)
{
    // The window takes its fixed size first: Qt places a window's frame at the point moved to
    // only while no later sizing intervenes, and the layout would size it when it first shows.
    layout()->activate();
    move(px(twips.x()), px(twips.y()));
    m_placed = true;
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
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    // An unloaded window's timers tick no more, though the window itself goes only later.
    for (Timer* timer : findChildren<Timer*>())
        timer->setEnabled(false);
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
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    const QRect area = m_owner ? m_owner->frameGeometry() : screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}
