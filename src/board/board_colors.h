#pragma once

#include "controls/colors.h"

// The colours in which the board tells how the game stands: at rest while it runs, green
// when the phrase was found, red when the figure died.
struct BoardColors {
    QColor strikeBoxes;
    QColor banner;
    QColor themeBar;
    QColor statusText;
    QColor separators;
    QColor hintFrames;
    QColor keyTab;
    QColor okButton;
    QColor letterBox;

    static const BoardColors& resting()
    {
        static const BoardColors colors{Colors::StrikeBlue, Colors::NormalBlue, Colors::NormalBlue, RGB(0, 0, 192),
                                        Colors::NormalBlue, RGB(0, 0, 255),     Colors::NormalBlue, Colors::NormalBlue,
                                        Colors::White};
        return colors;
    }

    static const BoardColors& won()
    {
        const QColor green = RGB(0, 192, 0);
        static const BoardColors colors{Colors::HoverGreen, green, green, green, RGB(0, 255, 0),
                                        green,              green, green, RGB(192, 255, 192)};
        return colors;
    }

    static const BoardColors& dead()
    {
        const QColor red = RGB(255, 0, 0);
        static const BoardColors colors{Colors::RedOrange, red, Colors::DeathRed, red, red,
                                        red,               red, red,              RGB(255, 192, 192)};
        return colors;
    }
};
