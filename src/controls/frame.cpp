// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/frame.h"

// Fills its own background with the given colour, which a plain child widget would otherwise leave
// unpainted.
Frame::Frame(QWidget* parent, const QString& name, Twips place, const QColor& backColor)
    : Control(parent, name, place)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, backColor);
    setPalette(p);
}
