#include "board/frmTrqMV.h"

#include "controls/keycodes.h"
#include "program.h"

void frmTrqMV::txtLetter_GotFocus()
{
}

void frmTrqMV::txtLetter_KeyPress(int& keyAscii)
{
    Q_UNUSED(keyAscii);
}

void frmTrqMV::txtTheme_Change()
{
}

void frmTrqMV::txtTheme_GotFocus()
{
}

void frmTrqMV::txtTheme_KeyPress(int& keyAscii)
{
    Q_UNUSED(keyAscii);
}

void frmTrqMV::txtTheme_LostFocus()
{
}

void frmTrqMV::txtTheme_DblClick()
{
}

void frmTrqMV::txtWord_KeyPress(int& keyAscii)
{
    Q_UNUSED(keyAscii);
}

void frmTrqMV::txtWord_DblClick()
{
}

int frmTrqMV::Verificar_Tecla(int Tecla_Presionada)
{
    return filterPhraseKey(Tecla_Presionada, txtWord->text().isEmpty());
}

int frmTrqMV::filterPhraseKey(int Tecla_Presionada, bool boxIsEmpty)
{
    Q_UNUSED(boxIsEmpty);
    return Tecla_Presionada;
}
