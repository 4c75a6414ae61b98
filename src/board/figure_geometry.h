// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/twips.h"

#include <QLine>

// Where the parts of the figure on the gallows stand: as the window is drawn, and dropped
// after a death, when every part sinks 120 twips, the hands come in and the face sinks lower.
struct FigureGeometry {
    QLine knot;
    Twips head;
    Twips face;
    QLine body;
    QLine leftArm;
    QLine rightArm;
    QLine leftLeg;
    QLine rightLeg;

    static const FigureGeometry& design()
    {
        static const FigureGeometry geometry{
            .knot = QLine(1860, 2280, 1980, 2280),
            .head = {1560, 1680, 735, 615},
            .face = {1680, 1800, 495, 375},
            .body = QLine(1920, 2280, 1920, 3120),
            .leftArm = QLine(1920, 2280, 1680, 3240),
            .rightArm = QLine(1920, 2280, 2160, 3240),
            .leftLeg = QLine(1920, 3120, 1800, 4320),
            .rightLeg = QLine(1920, 3120, 2040, 4320),
        };
        return geometry;
    }

    static const FigureGeometry& dropped()
    {
        static const FigureGeometry geometry{
            .knot = QLine(1860, 2400, 1980, 2400),
            .head = {1560, 1800, 735, 615},
            .face = {1680, 1980, 495, 375},
            .body = QLine(1920, 2400, 1920, 3240),
            .leftArm = QLine(1920, 2400, 1800, 3360),
            .rightArm = QLine(1920, 2400, 2040, 3360),
            .leftLeg = QLine(1920, 3240, 1800, 4440),
            .rightLeg = QLine(1920, 3240, 2040, 4440),
        };
        return geometry;
    }
};
