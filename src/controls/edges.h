#pragma once

#include <QRect>

class QPainter;

// The desktop's fixed single border: a sunken edge two pixels wide inside the box.
void drawSunkenEdge(QPainter& painter, QRect box);
