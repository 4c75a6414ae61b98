// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_selection/frmWord2.h"

#include "board/frmTrqMV.h"
#include "program.h"
#include "word_selection/board_handover.h"

namespace {

const WordDialog::Places Layout{
    .client = {9015, 1575},
    .upperBand = {0, 0, 9015, 975},
    .phraseBox = {120, 360, 8760, 465},
    .leftBand = {0, 960, 1695, 615},
    .blueStrip = {1680, 960, 7335, 615},
    .themeFrame = {1800, 1080, 5895, 375},
    .themeLabel = {2160, 1140, 4575, 255},
    .themeTitle = {120, 1140, 1410, 255},
    .previous = {1800, 1080, 375, 375},
    .next = {6720, 1080, 375, 375},
    .otherWord = {7080, 1080, 615, 375},
    .ok = {7800, 1080, 1095, 375},
};

}

frmWord2::frmWord2(Program& program)
    : WordDialog(program, "frmWord2", Layout, ThemeDraw::ZeroStandsFor::Theme15)
{
}

void frmWord2::Form_Load()
{
    applyLoadColours();
    Tema();
    cmdOther_Click();
}

void frmWord2::cmdOther_Click()
{
    program().vars.RandomWord = true;
    drawWord();
}

void frmWord2::cmdOk_Click()
{
    Program& game = program();
    // The board's theme box takes the theme too; its Change sets what startGame sets.
    game.form<frmTrqMV>()->enterTheme(game.vars.ThemeCaption);
    // The word goes over exactly as drawn: the bank's two accented entries are played as they are.
    BoardHandover::startGame(game, txtWord->text());
    BoardHandover::noteDrawnTheme(game);
    unload();
}

void frmWord2::Timer2_Timer()
{
    if (program().vars.AutoWord && BoardHandover::automaticPressAllowed())
        cmdOk_Click();
}
