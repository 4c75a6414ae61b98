// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/frmTrqMV.h"

#include "board/phrase_rules.h"

#include "controls/focus.h"
#include "controls/keycodes.h"
#include "program.h"

#include <QStringView>

namespace {

// Handles typing in the letter, theme and answer boxes. Key handlers receive the code by
// reference, and writing None there consumes the key. Enter in the letter or answer box acts as
// OK, but only while tmrPermit_Timer has left that button enabled.
constexpr int FirstCharacterKey = 33;
constexpr int LastCharacterKey = 255;

}

void frmTrqMV::txtLetter_GotFocus()
{
    txtTheme->hide();
}

void frmTrqMV::txtLetter_KeyPress(int& keyAscii)
{
    // The box holds only the last character key pressed, so a new one replaces the old.
    if (keyAscii >= FirstCharacterKey && keyAscii <= LastCharacterKey) {
        const int key = keyAscii;
        // Consumed so that the box does not add the character to the text set below; the copy in
        // key keeps the code.
        keyAscii = KeyCodes::None;
        txtLetter->setText(QString(KeyCodes::toChar(key)));
        // The character is already in the box here; for '!' cmdMore_Click empties it again.
        if (key == '!')
            cmdMore_Click();
        else if (key == '+')
            lblKey_Click();
        return;
    }
    if (keyAscii == KeyCodes::Enter && Enabled(cmdOk)) {
        keyAscii = KeyCodes::None;
        cmdOk_Click();
    }
}

// Acts at each change, without waiting for Enter: the first character typed already stores a theme
// and unlocks the letter box and cmdMore.
void frmTrqMV::txtTheme_Change()
{
    const QString theme = txtTheme->text();
    // An emptied box keeps the last theme, so a double-click does not wipe the game's theme.
    if (theme.isEmpty())
        return;
    auto& vars = program().vars;
    vars.Paso = PasoLetra;
    vars.ThemeCaption = theme;
    lblTheme->setCaption(theme);
    cmdMore->setEnabled(true);
    txtLetter->setEnabled(true);
}

void frmTrqMV::txtTheme_GotFocus()
{
    // An enabled letter box means guessing is already open, so the step stays as it is.
    if (!Enabled(txtLetter))
        program().vars.Paso = PasoTema;
}

void frmTrqMV::txtTheme_KeyPress(int& keyAscii)
{
    if (keyAscii != KeyCodes::Enter)
        return;
    keyAscii = KeyCodes::None;
    lblTheme->setCaption(txtTheme->text());
    // Must precede giveFocus, since a disabled box cannot take the focus.
    txtLetter->setEnabled(true);
    giveFocus(txtLetter);
    txtTheme->hide();
}

void frmTrqMV::txtTheme_LostFocus()
{
    txtTheme->hide();
}

void frmTrqMV::txtTheme_DblClick()
{
    txtTheme->clear();
}

void frmTrqMV::txtWord_KeyPress(int& keyAscii)
{
    if (keyAscii == KeyCodes::Enter && Enabled(cmdOk))
        cmdOk_Click();
    else
        keyAscii = Verificar_Tecla(keyAscii);
}

void frmTrqMV::txtWord_DblClick()
{
    txtWord->clear();
}

int frmTrqMV::Verificar_Tecla(int Tecla_Presionada)
{
    // The second argument tells the rules whether this key would be the first character.
    return PhraseRules::filterKey(Tecla_Presionada, txtWord->text().isEmpty());
}
