// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/frmTrqMV.h"

#include "board/board_colors.h"
#include "board/figure_geometry.h"
#include "controls/colors.h"
#include "program.h"

// Redraws the hanged figure from the strike boxes at each tick, so a miss only has to fill a box
// and the picture follows. Box 1 brings the head, face and knot, boxes 2 to 6 one line each, and
// box 7 the frightened face. Box 8 runs the death display, which stops the timer.
void frmTrqMV::tmrTrelquin_Timer()
{
    const bool head = isStrikeFilled(1);
    for (QWidget* part : std::initializer_list<QWidget*>{prt1, prt7, LnSoga2})
        part->setVisible(head);
    const std::pair<Line*, int> limbs[] = {{prt2, 2}, {prt3, 3}, {prt4, 4}, {prt5, 5}, {prt6, 6}};
    for (const auto& [limb, box] : limbs)
        limb->setVisible(isStrikeFilled(box));
    // The win puts the calm face back; the figure must not look frightened again after it.
    if (isStrikeFilled(7) && !isWon()) {
        prt7->setCaption("o o");
        for (Line* stroke : {Line4, Line5, Line6})
            stroke->show();
    }
    // Comes last because a wrong phrase fills all eight boxes at once: this tick must show every
    // part before the figure drops.
    if (isLost())
        showDeath();
}

void frmTrqMV::showDeath()
{
    prt8->hide();
    lblGame->setCaption("¡MUERTO!");
    placeFigure(FigureGeometry::dropped());
    prt7->setCaption("x x");
    for (Line* stroke : {Line4, Line5, Line6})
        stroke->hide();
    paintBoard(BoardColors::dead());
    lblRe->show();
    lblRe->setForeColor(RGB(192, 0, 0));
    lblWords->show();
    // Box 8 stays filled, so a running timer would repeat the death at each tick.
    tmrTrelquin->setEnabled(false);
    finishGame();
}

void frmTrqMV::placeFigure(const FigureGeometry& figure)
{
    LnSoga2->setEnds(figure.knot);
    prt1->setPlace(figure.head);
    prt2->setEnds(figure.body);
    prt3->setEnds(figure.leftArm);
    prt4->setEnds(figure.rightArm);
    prt5->setEnds(figure.leftLeg);
    prt6->setEnds(figure.rightLeg);
    prt7->setPlace(figure.face);
}

void frmTrqMV::tmrStrike_Timer()
{
    setSeparatorColor(Colors::NormalBlue);
    // One-shot: the next guess arms it again.
    tmrStrike->setEnabled(false);
}
