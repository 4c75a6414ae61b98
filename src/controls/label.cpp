// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/label.h"

#include "controls/colors.h"
#include "controls/edges.h"
#include "controls/properties.h"

#include <QMouseEvent>
#include <QPainter>

// Paints a caption over an optional back colour and turns mouse events into signals. The setters
// ignore an unchanged value; otherwise they store it and ask for a repaint where it shows, and
// paintEvent reads the stored fields. Qt delivers a double-click as press, release, double-click,
// release, so a left one emits MouseDown, Click and DblClick once each, with a flag carried from
// the double-click to its closing release.
Label::Label(QWidget* parent, const QString& name, Twips place, const QString& caption)
    : Control(parent, name, place)
    , m_caption(caption)
    , m_backColor(Colors::WindowFace)
    , m_foreColor(Colors::Black)
{
}

void Label::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void Label::setBackColor(const QColor& color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    // A transparent label never paints its back colour, so a new one is only stored until
    // setOpaque repaints with it.
    if (m_opaque)
        update();
}

void Label::setForeColor(const QColor& color)
{
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    update();
}

void Label::setOpaque(bool opaque)
{
    if (opaque == m_opaque)
        return;
    m_opaque = opaque;
    update();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void Label::setBorder(bool border)
{
    if (border == m_border)
        return;
    m_border = border;
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_opaque)
        painter.fillRect(rect(), m_backColor);
    painter.setFont(font());
    // Only the label's own Enabled greys it: a window disabled while a dialog is open keeps its looks.
    painter.setPen(Enabled(this) ? m_foreColor : QColor(Qt::gray));
    painter.drawText(rect(), int(m_alignment) | Qt::TextWordWrap, m_caption);
    if (m_border)
        drawSunkenEdge(painter, rect());
}

void Label::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseDown();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // The release that closes a double-click belongs to the DblClick, not to a second Click.
    if (m_releaseEndsDoubleClick) {
        m_releaseEndsDoubleClick = false;
        return;
    }
    // The label keeps the mouse from press to release, so the release can land outside it;
    // dragging off before letting go gives no Click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    m_releaseEndsDoubleClick = true;
    emit DblClick();
}
