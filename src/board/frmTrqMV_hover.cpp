// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/frmTrqMV.h"

#include "controls/colors.h"

namespace {

// Gives the controls the colour `to` when the first of them wears `from`. The colours of a win
// or a death are neither the resting blue nor the hover green, so they survive the mouse.
template <typename First, typename... Others>
void recolorWhen(const QColor& from, const QColor& to, First* first, Others*... others)
{
    if (first->backColor() != from)
        return;
    first->setBackColor(to);
    (others->setBackColor(to), ...);
}

}

void frmTrqMV::connectHoverHandlers()
{
    connect(cmdGame, &PushButton::MouseMove, this, &frmTrqMV::cmdGame_MouseMove);
    connect(cmdOk, &PushButton::MouseMove, this, &frmTrqMV::cmdOk_MouseMove);
    connect(lblKey, &Label::MouseMove, this, &frmTrqMV::lblKey_MouseMove);
    connect(lblPlayer, &Label::MouseMove, this, &frmTrqMV::lblPlayer_MouseMove);
    connect(lblPlayer2, &Label::MouseMove, this, &frmTrqMV::lblPlayer2_MouseMove);
    connect(lblShape, &Label::MouseMove, this, &frmTrqMV::lblShape_MouseMove);
    connect(txtTheme, &TextBox::MouseMove, this, &frmTrqMV::txtTheme_MouseMove);
    // The theme and its title lie on the theme bar and cover most of it: over them is over the bar.
    for (Label* onBar : {lblTheme, lblTema})
        connect(onBar, &Label::MouseMove, this, &frmTrqMV::lblShape_MouseMove);
}

void frmTrqMV::cmdGame_MouseMove()
{
    cmdGame->setBackColor(Colors::NormalBlue);
}

void frmTrqMV::cmdOk_MouseMove()
{
    cmdOk->setBackColor(Colors::HoverGreen);
}

void frmTrqMV::lblKey_MouseMove()
{
    lblKey->setBackColor(Colors::HoverGreen);
}

void frmTrqMV::lblPlayer_MouseMove()
{
    recolorWhen(Colors::NormalBlue, Colors::HoverGreen, lblPlayer, lblPlayer2);
    showCurrentPlayer();
}

void frmTrqMV::lblPlayer2_MouseMove()
{
    lblPlayer_MouseMove();
}

void frmTrqMV::lblShape_MouseMove()
{
    recolorWhen(Colors::NormalBlue, Colors::HoverGreen, lblShape, txtTheme);
}

void frmTrqMV::txtTheme_MouseMove()
{
    lblShape_MouseMove();
}

void frmTrqMV::Form_MouseMove()
{
    cmdGame->setBackColor(Colors::White);
    recolorWhen(Colors::HoverGreen, Colors::NormalBlue, cmdOk);
    recolorWhen(Colors::HoverGreen, Colors::NormalBlue, lblKey);
    recolorWhen(Colors::HoverGreen, Colors::NormalBlue, lblPlayer, lblPlayer2);
    recolorWhen(Colors::HoverGreen, Colors::NormalBlue, lblShape, txtTheme);
}
