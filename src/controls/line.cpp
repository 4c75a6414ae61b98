// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/line.h"

#include "controls/colors.h"
#include "controls/twips.h"

#include <QPainter>

// Keeps its two ends in twips of the parent and fits the widget's box around them, so new ends
// need new geometry as well as a repaint, while a new colour needs only the repaint. Painting
// converts the ends to pixels again and subtracts the widget's position to reach its own
// coordinates.
Line::Line(QWidget* parent, const QString& name, QLine endsInTwips, int width)
    : QWidget(parent)
    , m_ends(endsInTwips)
    , m_width(width)
    , m_color(Colors::Black)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    placeAroundEnds();
}

void Line::setEnds(QLine endsInTwips)
{
    if (endsInTwips == m_ends)
        return;
    m_ends = endsInTwips;
    placeAroundEnds();
    update();
}

void Line::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void Line::placeAroundEnds()
{
    // Room for the pen and its round caps on each side: width 1 gives 1 pixel, width 3 gives 2.
    const int margin = m_width / 2 + 1;
    const QRect box = QRect(QPoint(px(m_ends.x1()), px(m_ends.y1())), QPoint(px(m_ends.x2()), px(m_ends.y2())))
                          .normalized();
    setGeometry(box.adjusted(-margin, -margin, margin, margin));
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Only slanted lines are smoothed; horizontal and vertical ones would blur across pixel rows.
    painter.setRenderHint(QPainter::Antialiasing, m_ends.dx() != 0 && m_ends.dy() != 0);
    painter.setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::RoundCap));
    const QPoint origin = pos();
    painter.drawLine(QPoint(px(m_ends.x1()), px(m_ends.y1())) - origin,
                     QPoint(px(m_ends.x2()), px(m_ends.y2())) - origin);
}
