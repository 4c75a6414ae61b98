// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/shape.h"

#include "controls/colors.h"

#include <QPainter>

// Draws an optional fill and then a border over it, from fields that the setters change before
// asking for a repaint. The fill colour starts out invalid, so a new shape is only a black outline
// until it is given one.
Shape::Shape(QWidget* parent, const QString& name, Twips place, Kind kind)
    : QWidget(parent)
    , m_kind(kind)
    , m_borderColor(Colors::Black)
{
    setObjectName(name);
    setGeometry(place.toPixels());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFillColor(const QColor& color)
{
    if (color == m_fillColor)
        return;
    m_fillColor = color;
    update();
}

void Shape::setBorderColor(const QColor& color)
{
    if (color == m_borderColor)
        return;
    m_borderColor = color;
    update();
}

void Shape::setBorderWidth(int width)
{
    if (width == m_borderWidth)
        return;
    m_borderWidth = width;
    update();
}

void Shape::setMergeMode(bool merge)
{
    if (merge == m_mergeMode)
        return;
    m_mergeMode = merge;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_kind == Kind::Circle);
    // The border lies inside the control's box, as wide as asked.
    const qreal inset = m_borderWidth / 2.0;
    // The pen straddles the path it draws, so half its width is taken off each side: a border of 3
    // insets the box by 1.5.
    QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (m_kind == Kind::Circle) {
        // The circle takes the shorter side and is centred: a 100 by 60 control with a border of 2
        // gives a diameter of 58.
        const qreal diameter = qMin(box.width(), box.height());
        box = QRectF(box.center().x() - diameter / 2, box.center().y() - diameter / 2, diameter, diameter);
    }
    // Set before either drawing step, so it governs both the fill and the border.
    if (m_mergeMode)
        painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    if (m_fillColor.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fillColor);
        // A rectangle's fill covers the whole control, while a circle's stops at the middle of its
        // border.
        if (m_kind == Kind::Circle)
            painter.drawEllipse(box);
        else
            painter.drawRect(QRectF(rect()));
    }
    // The fill's brush would otherwise paint the inside a second time along with the border.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_borderColor, m_borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (m_kind == Kind::Circle)
        painter.drawEllipse(box);
    else
        painter.drawRect(box);
}
