// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/keyboard_place.h"

#include <algorithm>

QRect KeyboardPlace::besideBoard(const QRect& boardFrame, QSize keyboardFrame, const QRect& screenArea)
{
    // With a board at left 100, 600 wide, this is 722; a keyboard 250 wide on a 1024 pixel screen
    // has its edge place at 774, so it opens on the right.
    const int onTheRight = boardFrame.left() + boardFrame.width() + Gap;
    const int onTheLeft = boardFrame.left() - Gap - keyboardFrame.width();
    const int atTheEdge = screenArea.left() + screenArea.width() - keyboardFrame.width();
    int left = atTheEdge;
    if (onTheRight <= atTheEdge)
        left = onTheRight;
    else if (onTheLeft >= screenArea.left())
        left = onTheLeft;
    const int lowest = screenArea.top() + screenArea.height() - keyboardFrame.height();
    // The outer max wins when the keyboard is taller than the area, keeping its top on screen.
    const int top = std::max(screenArea.top(), std::min(boardFrame.top() + BelowBoardTop, lowest));
    return QRect(QPoint(left, top), keyboardFrame);
}
