// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QPainter;

// The desktop's fixed single border: a sunken edge two pixels wide inside the box.
void drawSunkenEdge(QPainter& painter, QRect box);
