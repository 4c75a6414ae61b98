// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/cell_look.h"

#include "controls/colors.h"

#include <array>

namespace {

const std::array<QColor, 5> ColoresFills = {
    RGB(255, 0, 0),   // red: cells 1, 6, 11 ...
    RGB(255, 128, 0), // orange: cells 2, 7, 12 ... 42
    RGB(255, 255, 0), // yellow
    RGB(0, 255, 0),   // green: cell 29 opens the third row
    RGB(0, 0, 255),   // blue: cell 15 opens the second row
};

QColor whiteWhen(bool white) { return white ? Colors::White : Colors::Black; }

}

CellLook cellLook(Integer style, CellFlags flags, int place, CellSurface surface)
{
    CellLook look{
        .back = Colors::White,
        .opaque = !flags.transparentCells,
        .letters = whiteWhen(flags.whiteLetters),
        .underline = whiteWhen(flags.whiteLines),
    };
    // Places count from 1 and the array from 0, hence the subtraction: place 16 gives 15 % 5 = 0
    // and is red again.
    if (style == StyleColores)
        look.back = ColoresFills[(place - 1) % ColoresFills.size()];
    else if (style == StyleNegro)
        look.back = Colors::Black;
    // The preview leaves before the switch, so its opacity and letter colour still follow the
    // flags.
    if (surface == CellSurface::Preview)
        return look;

    // StyleLibre and unknown values match no case and keep what the flags gave. No case touches
    // the underline, so whiteLines counts in every style.
    switch (style) {
    case StyleNormal:
        look.opaque = false;
        look.letters = Colors::Black;
        break;
    case StyleColores:
        look.opaque = true;
        look.letters = Colors::Black;
        break;
    case StyleNegro:
        look.opaque = true;
        look.letters = Colors::White;
        break;
    }
    return look;
}
