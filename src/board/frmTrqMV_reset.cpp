// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/frmTrqMV.h"

#include "board/board_colors.h"
#include "board/figure_geometry.h"
#include "controls/colors.h"
#include "program.h"
#include "word_selection/frmWord1.h"
#include "word_selection/frmWord2.h"

// The board cleared for the next game, the big button that starts one, and the phrase laid
// into the letter cells.

void frmTrqMV::Nuevo()
{
    auto& vars = program().vars;
    paintBoard(BoardColors::resting());

    // Starts from the chosen count again, whatever PlayerCount became during the last game.
    vars.PlayerCount = vars.ChosenPlayerCount;

    m_keyboard.hideKeys();

    tmrTrelquin->setEnabled(true);

    cmdOk->setEnabled(false);
    txtLetter->setEnabled(false);
    txtLetter->clear();

    // Without RandomWord the theme survives into the next game and the label goes on showing it.
    if (vars.RandomWord)
        vars.ThemeCaption.clear();
    lblTheme->setCaption(vars.ThemeCaption);

    vars.Phrase.clear();
    LetterHit = 0;
    RevealedCount = 0;
    // At length 0 the loop of tmrWord_Timer touches no cell, so a tick between games leaves the
    // hidden cells alone.
    vars.PhraseLength = 0;
    vars.Paso = PasoJugar;

    m_keyboard.RefreshKeyboardKeys();
}

void frmTrqMV::mnuMenuNew_Click()
{
    auto& vars = program().vars;
    cmdGame->show();
    if (vars.RandomWord)
        vars.ThemeCaption.clear();
    // startGame enables the entry again.
    mnuMenuNew->setEnabled(false);
    for (int i = 1; i <= LetterCells; ++i) {
        lblLetter[i]->hide();
        lnLetter[i]->hide();
    }
    txtAlfa->setCaption({});
    for (int k = 1; k <= StrikeBoxes; ++k)
        lblStrike[k]->setCaption({});
    lblGame->setCaption("NUEVO JUEGO >>>");
    lblRe->hide();
    lblRe->setForeColor(RGB(0, 0, 64));
    lblWords->hide();
    putFigureBack();
    // An answer strip left open would offer a whole-phrase guess on an empty board.
    if (Visible(frmeAnswer))
        closeAnswerStrip();
    // Nuevo leaves this button alone, so it is disabled here; startGame enables it.
    cmdMore->setEnabled(false);
    Nuevo();
}

void frmTrqMV::putFigureBack()
{
    placeFigure(FigureGeometry::design());
    prt7->setCaption("- -");
    for (QWidget* part : std::initializer_list<QWidget*>{LnSoga2, Line4, Line5, Line6, prt1, prt2, prt3, prt4, prt5, prt6, prt7})
        part->hide();
    prt8->show();
}

void frmTrqMV::cmdGame_Click()
{
    if (offersJugar()) {
        // The board takes no input while the phrase dialog is open; takeFocusBack enables it
        // again.
        setEnabled(false);
        // The casts give both branches of the conditional the common type Form*.
        Form* dialog = program().vars.FriendsMode ? static_cast<Form*>(program().form<frmWord1>())
                                                  : static_cast<Form*>(program().form<frmWord2>());
        dialog->centerOver(this);
        openDialog(dialog);
        dialog->show();
    } else if (cmdGame->text() == BoardCaption::NuevoJuego) {
        cmdGame->setText(BoardCaption::Jugar);
        mnuMenuNew_Click();
    }
}

void frmTrqMV::tmrWord_Timer()
{
    auto& vars = program().vars;
    lblWords->setCaption(vars.Phrase);
    const QString words = lblWords->caption();
    // Cells count from 1 and characters from 0: a phrase of 5 fills cells 1 to 5 from indexes 0 to
    // 4. Cells past the phrase, or characters past LetterCells, are left out.
    for (int i = 1; i <= LetterCells && i <= vars.PhraseLength; ++i) {
        const QString character = words.mid(i - 1, 1);
        lblLetter[i]->setCaption(character);
        // A blank gets no underline, which sets the words apart.
        lnLetter[i]->setVisible(character != " ");
    }
    // Each tick also refreshes the step frames, so a new vars.Paso shows without its writer
    // calling Pasos.
    Pasos();
}
