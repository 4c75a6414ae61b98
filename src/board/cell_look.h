// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/basVariables.h"

#include <QColor>

// The three appearance flags that bear on a letter cell, as the designer's boxes set them.
struct CellFlags {
    bool transparentCells = false;
    bool whiteLetters = false;
    bool whiteLines = false;

    static CellFlags of(const basVariables& vars)
    {
        return {.transparentCells = vars.TransparentCells, .whiteLetters = vars.WhiteLetters, .whiteLines = vars.WhiteLines};
    }
};

// How one letter cell looks: its fill (seen only while the cell is opaque; a transparent cell
// shows the window's background picture), the colour of its letter and of its underline.
struct CellLook {
    QColor back;
    bool opaque;
    QColor letters;
    QColor underline;
};

// Who shows the cells. On the board the styles "NORMAL", "COLORES" and "NEGRO" fix opacity
// and letters whatever the two cell flags say; the designer's preview shows those two flags
// as its boxes stand, over the style's fill, so that a ticked box always shows.
enum class CellSurface { Board, Preview };

// The look of the cell at a place counted from 1 in reading order, for a style and the flags.
// Only "COLORES" depends on the place: its five fills run on across the rows without starting
// again. A style that no writer stores looks as "LIBRE".
CellLook cellLook(Integer style, CellFlags flags, int place, CellSurface surface);
