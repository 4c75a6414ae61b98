// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/picture.h"

#include "controls/edges.h"

#include <QMouseEvent>
#include <QPainter>

// Draws an image scaled to the widget's size, ignoring its proportions, and emits signals for
// presses and left clicks. The scaled copy is made while painting and reused until the picture or
// the size changes.
Picture::Picture(QWidget* parent, const QString& name, Twips place)
    : Control(parent, name, place)
{
}

void Picture::setPicture(const QImage& picture)
{
    // Copies of one image share its key, the null image included.
    if (picture.cacheKey() == m_picture.cacheKey())
        return;
    m_picture = picture;
    // The paint compares only sizes, so without this reset the old picture's copy would stay on
    // show.
    m_stretched = QImage();
    update();
}

void Picture::setBorder(bool border)
{
    if (border == m_border)
        return;
    m_border = border;
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_picture.isNull()) {
        if (m_stretched.size() != size())
            m_stretched = m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(QPoint(0, 0), m_stretched);
    }
    if (m_border)
        drawSunkenEdge(painter, rect());
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseDown();
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A press that is dragged off the picture before release gives no Click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}
