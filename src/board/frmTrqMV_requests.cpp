// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/frmTrqMV.h"

#include "controls/focus.h"
#include "program.h"

// Turns the cleared board into a running game, undoing what mnuMenuNew_Click and Nuevo switched
// off: the letter box, the "more" button, the menu entry and the keyboard's key frame.
void frmTrqMV::startGame()
{
    auto& vars = program().vars;
    // cmdGame_Click tests this caption, so a press during the game clears the board through
    // mnuMenuNew_Click.
    cmdGame->setText(BoardCaption::NuevoJuego);
    lblGame->setCaption("JUGANDO...");
    txtLetter->setEnabled(true);
    cmdMore->setEnabled(true);
    lblTheme->setCaption(vars.ThemeCaption);
    armSound(SoundClip::Start);
    txtTheme->hide();
    mnuMenuNew->setEnabled(true);
    m_keyboard.showKeyFrame(true);
    // With ShowSteps on, the next run of Pasos moves the step frame from shpPaso1 to shpPaso3.
    vars.Paso = PasoLetra;
}

void frmTrqMV::enterTheme(const QString& theme)
{
    txtTheme->setText(theme);
}

void frmTrqMV::takeFocusBack()
{
    // giveFocus activates no disabled window, so the board is enabled first.
    setEnabled(true);
    giveFocus(this);
}

void frmTrqMV::openDialog(Form* dialog)
{
    // Must come before the dialog shows: stayAbove may change the window flags, which hides a
    // visible window, and Form::showEvent reads the owner stored here.
    dialog->stayAbove(this);
    m_openDialog = dialog;
}

void frmTrqMV::takeFocusWhenAble()
{
    // The desktop would otherwise activate the disabled board, which takes no keys.
    if (!isEnabled() && m_openDialog)
        giveFocus(m_openDialog);
    else
        giveFocus(this);
}

void frmTrqMV::focusLetterBox()
{
    giveFocus(txtLetter);
}

void frmTrqMV::showCurrentPlayer()
{
    const auto& vars = program().vars;
    if (vars.CurrentPlayer >= 1 && vars.CurrentPlayer <= PlayerSlots)
        lblPlayer->setCaption(vars.PlayerName[vars.CurrentPlayer]);
    const QString tip = vars.PlayerCount == 1 ? QString(" Jugando solo ")
                                              : QString(" %1 Jugadores están jugando ").arg(vars.PlayerCount);
    lblPlayer->setTip(tip);
    lblPlayer2->setTip(tip);
}

void frmTrqMV::showBackground(const QImage& picture)
{
    // A null image removes the picture and leaves the plain back colour.
    client()->setPicture(picture);
}

void frmTrqMV::offerKeyboard()
{
    mnuKeyBoard->setEnabled(true);
}

void frmTrqMV::guessFromKeyboard(const QString& character)
{
    auto& vars = program().vars;
    // Both values must be in place before setValue, which emits clicked at once.
    vars.CurrentLetter = character;
    vars.GuessFromKeyboard = true;
    // The press runs the evaluation even while OK is disabled, as it is whenever the letter box is empty.
    cmdOk->setValue(true);
}

void frmTrqMV::openAnswerStrip()
{
    cmdMore_Click();
}

int frmTrqMV::strikeCount() const
{
    int filled = 0;
    for (int k = 1; k <= StrikeBoxes; ++k)
        filled += isStrikeFilled(k) ? 1 : 0;
    return filled;
}
