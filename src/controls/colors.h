// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

inline QColor RGB(int red, int green, int blue) { return QColor(red, green, blue); }

// The colours that recur in every window of the game.
namespace Colors {
inline const QColor NormalBlue = RGB(27, 84, 227);
inline const QColor HoverGreen = RGB(96, 186, 37);
inline const QColor RedOrange = RGB(207, 75, 51);
inline const QColor StrikeBlue = RGB(0, 120, 240);
inline const QColor DeathRed = RGB(237, 28, 36);
inline const QColor White = RGB(255, 255, 255);
inline const QColor Black = RGB(0, 0, 0);
// The desktop's selection colour, which several controls wear until a window's load recolours them.
inline const QColor Highlight = RGB(0, 120, 215);
inline const QColor WindowFace = RGB(255, 255, 255);
}
