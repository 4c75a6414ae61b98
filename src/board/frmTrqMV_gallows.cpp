#include "board/frmTrqMV.h"

#include "board/figure_geometry.h"
#include "board/keyboard_link.h"
#include "controls/colors.h"
#include "program.h"

namespace {

bool isFilled(const Label* strikeBox)
{
    return !strikeBox->caption().isEmpty();
}

}

void frmTrqMV::tmrTrelquin_Timer()
{
    const bool head = isFilled(lblStrike[1]);
    for (QWidget* part : std::initializer_list<QWidget*>{prt1, prt7, LnSoga2})
        part->setVisible(head);
    const std::pair<Line*, int> limbs[] = {{prt2, 2}, {prt3, 3}, {prt4, 4}, {prt5, 5}, {prt6, 6}};
    for (const auto& [limb, box] : limbs)
        limb->setVisible(isFilled(lblStrike[box]));
    // The win puts the calm face back; the figure must not look frightened again after it.
    if (isFilled(lblStrike[7]) && lblGame->caption() != "¡SALVADO!") {
        prt7->setCaption("o o");
        for (Line* stroke : {Line4, Line5, Line6})
            stroke->show();
    }
    if (isFilled(lblStrike[StrikeBoxes]))
        showDeath();
}

void frmTrqMV::showDeath()
{
    const QColor red = RGB(255, 0, 0);
    prt8->hide();
    lblGame->setCaption("¡MUERTO!");
    cmdOk->setEnabled(false);
    cmdMore->setEnabled(false);
    txtLetter->setEnabled(false);
    placeFigure(FigureGeometry::dropped());
    prt7->setCaption("x x");
    for (Line* stroke : {Line4, Line5, Line6})
        stroke->hide();
    for (int k = 1; k <= StrikeBoxes; ++k)
        lblStrike[k]->setBackColor(Colors::RedOrange);
    lblPlayer->setBackColor(red);
    lblPlayer2->setBackColor(red);
    txtTheme->setBackColor(Colors::DeathRed);
    lblTheme->setBackColor(Colors::DeathRed);
    lblShape->setBackColor(Colors::DeathRed);
    lblGame->setForeColor(red);
    setSeparatorColor(red);
    for (Shape* frame : {shpPaso1, shpPaso3, shpPaso4})
        frame->setBorderColor(red);
    lblKey->setBackColor(red);
    cmdOk->setBackColor(red);
    txtLetter->setBackColor(RGB(255, 192, 192));
    program().vars.Paso = PasoJugar;
    lblRe->show();
    lblRe->setForeColor(RGB(192, 0, 0));
    lblWords->show();
    // A disabled window (the names dialog is open) cannot take the focus; the rest still runs.
    if (isEnabled())
        cmdGame->setFocus();
    tmrTrelquin->setEnabled(false);
    program().keyboard().showOverlay(false);
    program().keyboard().showKeyFrame(false);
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
    tmrStrike->setEnabled(false);
}
