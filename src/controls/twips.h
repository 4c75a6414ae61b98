// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Every place and size in the game is given in twips; the screen has 15 of them per pixel.
constexpr int px(int twips) { return (twips + 7) / 15; }

// A rectangle given as left, top, width and height in twips.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect toPixels() const { return QRect(px(left), px(top), px(width), px(height)); }
};
