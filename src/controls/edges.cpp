// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/edges.h"

#include "controls/colors.h"

#include <QPainter>

// Two rings of the desktop's 3D colours: shadow above and to the left, light below and to the right.
void drawSunkenEdge(QPainter& painter, QRect box)
{
    const QColor rings[2][2] = {{RGB(160, 160, 160), RGB(255, 255, 255)}, {RGB(105, 105, 105), RGB(227, 227, 227)}};
    for (const auto& [shadow, light] : rings) {
        const QRect r = box.adjusted(0, 0, -1, -1);
        painter.setPen(shadow);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(light);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        box.adjust(1, 1, -1, -1);
    }
}
