// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Where the keyboard window's frame opens: beside the board's frame, never over it where the
// screen has room. The gap and the drop are those of the keyboard's place beside a board
// centred on a 1024 x 768 screen, as the game was drawn.
namespace KeyboardPlace {

inline constexpr int Gap = 22;
inline constexpr int BelowBoardTop = 14;

// The keyboard's frame of the given size: Gap pixels right of the board's frame and
// BelowBoardTop below its top; Gap pixels left of it where the screen's area has no room on
// the right; at the area's right edge, over part of the board, where it has room on neither
// side. Never beyond the area's top or bottom.
QRect besideBoard(const QRect& boardFrame, QSize keyboardFrame, const QRect& screenArea);

}
