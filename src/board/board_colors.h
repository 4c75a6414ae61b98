// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/colors.h"

// The colours in which the board tells how the game stands: at rest while it runs, green
// when the phrase was found, red when the figure died.
struct BoardColors {
    QColor strikeBoxes; // lblStrike(1) to lblStrike(8)
    QColor banner;      // lblPlayer and lblPlayer2
    QColor themeBar;    // lblShape, lblTheme and txtTheme
    QColor statusText;  // lblGame's caption
    QColor separators;  // Line1 and Line2
    QColor hintFrames;  // shpPaso1, shpPaso3 and shpPaso4
    QColor keyTab;      // lblKey
    QColor okButton;    // cmdOk
    QColor letterBox;   // txtLetter

    static const BoardColors& resting()
    {
        static const BoardColors colors{
            .strikeBoxes = Colors::StrikeBlue,
            .banner = Colors::NormalBlue,
            .themeBar = Colors::NormalBlue,
            .statusText = RGB(0, 0, 192),
            .separators = Colors::NormalBlue,
            .hintFrames = RGB(0, 0, 255),
            .keyTab = Colors::NormalBlue,
            .okButton = Colors::NormalBlue,
            .letterBox = Colors::White,
        };
        return colors;
    }

    static const BoardColors& won()
    {
        const QColor green = RGB(0, 192, 0);
        static const BoardColors colors{
            .strikeBoxes = Colors::HoverGreen,
            .banner = green,
            .themeBar = green,
            .statusText = green,
            .separators = RGB(0, 255, 0),
            .hintFrames = green,
            .keyTab = green,
            .okButton = green,
            .letterBox = RGB(192, 255, 192),
        };
        return colors;
    }

    static const BoardColors& dead()
    {
        const QColor red = RGB(255, 0, 0);
        static const BoardColors colors{
            .strikeBoxes = Colors::RedOrange,
            .banner = red,
            .themeBar = Colors::DeathRed,
            .statusText = red,
            .separators = red,
            .hintFrames = red,
            .keyTab = red,
            .okButton = red,
            .letterBox = RGB(255, 192, 192),
        };
        return colors;
    }
};
