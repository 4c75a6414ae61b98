// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/frmTrqMV.h"

#include "board/board_colors.h"
#include "board/phrase_rules.h"
#include "controls/colors.h"
#include "controls/focus.h"
#include "controls/keycodes.h"
#include "program.h"

namespace {

const QString MuertoSpelled[StrikeBoxes] = {"¡", "M", "U", "E", "R", "T", "O", "!"};

}

void frmTrqMV::cmdOk_Click()
{
    if (Visible(frmeAnswer))
        guessPhrase();
    else
        guessCharacter();
}

void frmTrqMV::guessCharacter()
{
    auto& vars = program().vars;
    LetterHit = 0;
    if (vars.GuessFromKeyboard) {
        m_keyboard.takeFocus();
        vars.GuessFromKeyboard = false;
    } else {
        vars.CurrentLetter = upperCased(txtLetter->text());
        giveFocus(txtLetter);
    }
    // Nothing to try: backspace or Enter just before the permission timer disabled OK.
    if (vars.CurrentLetter.isEmpty())
        return;
    // The death shows at the next tick and no guess may overtake it.
    if (isLost())
        return;

    cmdReLetra_Click();
    if (LetterRepeated) {
        program().messages().information(this, "YA SE ESCRIBIÓ, INTENTE OTRO.");
        txtLetter->clear();
        vars.Paso = PasoLetra;
        LetterRepeated = false;
        return;
    }
    for (int i = 1; i <= LetterCells; ++i) {
        if (Visible(lnLetter[i]) && lblLetter[i]->caption() == vars.CurrentLetter) {
            lblLetter[i]->show();
            LetterHit = 1;
            ++RevealedCount;
        }
    }
    txtAlfa->setCaption(txtAlfa->caption() + vars.CurrentLetter);
    txtLetter->clear();
    m_keyboard.RefreshKeyboardKeys();
    cmdStrikes_Click();
    cmdWin_Click();
}

void frmTrqMV::guessPhrase()
{
    auto& vars = program().vars;
    // A keyboard key pressed while the strip is open has no part in a whole-phrase guess.
    vars.GuessFromKeyboard = false;
    txtWord->setText(upperCased(txtWord->text()));
    if (!PhraseRules::consistsOfAllowedCharacters(txtWord->text())) {
        program().messages().warning(this, PhraseRules::AccentWarning);
        return;
    }
    if (program().messages().question(this, "¿Está seguro?, morirá si se equivoca."))
        Analiza();
}

void frmTrqMV::cmdReLetra_Click()
{
    const QString tried = triedCharacters();
    for (QChar c : tried) {
        if (QString(c) == program().vars.CurrentLetter)
            LetterRepeated = true;
    }
}

void frmTrqMV::armSound(SoundClip clip)
{
    if (program().vars.SoundsOn)
        tmrSound[int(clip)]->setEnabled(true);
}

void frmTrqMV::cmdStrikes_Click()
{
    auto& vars = program().vars;
    if (LetterHit == 1) {
        armSound(SoundClip::Hit);
        setSeparatorColor(RGB(0, 255, 0));
        if (RevealedCount != vars.LettersToFind)
            tmrStrike->setEnabled(true);
        return;
    }
    if (isLost())
        return;
    // The boxes fill in order: the next miss takes the box after the strikes so far.
    const int box = strikeCount() + 1;
    armSound(box <= 6 ? SoundClip::Miss : box == 7 ? SoundClip::LastChance : SoundClip::Death);
    lblStrike[box]->setCaption(vars.CurrentLetter);
    setSeparatorColor(RGB(255, 0, 0));
    if (box < StrikeBoxes)
        tmrStrike->setEnabled(true);
}

void frmTrqMV::cmdWin_Click()
{
    // The turn passes first, so the banner already names the next player when the win shows.
    lblPlayer_Click();
    if (RevealedCount == program().vars.LettersToFind)
        showWin();
}

void frmTrqMV::showWin()
{
    lblGame->setCaption(BoardCaption::Salvado);
    armSound(SoundClip::Win);
    paintBoard(BoardColors::won());
    prt7->setCaption("- -");
    for (Line* stroke : {Line4, Line5, Line6})
        stroke->hide();
    finishGame();
}

void frmTrqMV::finishGame()
{
    program().vars.Paso = PasoJugar;
    cmdOk->setEnabled(false);
    cmdMore->setEnabled(false);
    txtLetter->setEnabled(false);
    // A disabled board (the names dialog is open) takes no focus and is not activated: the
    // player stays at the window where the game ended; the rest still runs.
    giveFocus(cmdGame);
    m_keyboard.hideKeys();
}

void frmTrqMV::Analiza()
{
    auto& vars = program().vars;
    if (txtWord->text() == vars.Phrase) {
        for (int k = 1; k <= StrikeBoxes; ++k)
            lblStrike[k]->setCaption({});
        RevealedCount = vars.LettersToFind;
        for (int i = 1; i <= LetterCells; ++i) {
            if (Visible(lnLetter[i]))
                lblLetter[i]->show();
        }
        cmdWin_Click();
        lblRe->hide();
    } else {
        // No sound and no turn: the gallows timer finds box 8 filled and shows the death.
        for (int k = 1; k <= StrikeBoxes; ++k)
            lblStrike[k]->setCaption(MuertoSpelled[k - 1]);
    }
    m_keyboard.hideKeys();
    frmeAnswer->hide();
    txtWord->clear();
}

void frmTrqMV::cmdMore_Click()
{
    txtLetter->clear();
    txtLetter->setEnabled(false);
    frmeAnswer->show();
    m_keyboard.showOverlay(true);
    lblRe->show();
    // Opened from the keyboard window, the board becomes the active one: the answer is typed there.
    giveFocus(txtWord);
}

void frmTrqMV::cmdCancel_Click()
{
    closeAnswerStrip();
    txtLetter->setEnabled(true);
    giveFocus(txtLetter);
}

void frmTrqMV::closeAnswerStrip()
{
    m_keyboard.showOverlay(false);
    frmeAnswer->hide();
    lblRe->hide();
    txtWord->clear();
}

void frmTrqMV::Form_KeyPress(int& keyAscii)
{
    if (keyAscii == '!')
        cmdMore_Click();
}

void frmTrqMV::lblPlayer_Click()
{
    auto& vars = program().vars;
    ++vars.CurrentPlayer;
    if (vars.CurrentPlayer > vars.PlayerCount)
        vars.CurrentPlayer = 1;
    showCurrentPlayer();
}

void frmTrqMV::lblPlayer2_Click()
{
    lblPlayer_Click();
}

void frmTrqMV::tmrPermit_Timer()
{
    auto& vars = program().vars;
    const QString letter = txtLetter->text();
    const bool letterInRange = letter >= QString(QChar(33)) && letter <= QString(QChar(255));
    if (letterInRange || !txtWord->text().isEmpty()) {
        cmdOk->setEnabled(true);
        vars.Paso = PasoAceptar;
    } else {
        cmdOk->setEnabled(false);
        if (Enabled(txtLetter))
            vars.Paso = PasoLetra;
    }
    m_keyboard.enableAnswerKey(Enabled(cmdMore));
}
