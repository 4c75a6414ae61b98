#include "board/frmTrqMV.h"

#include "program.h"

// The menu's commands, and the board's tabs and buttons that do what a menu command does.
// Those of the options, the keyboard window, the other windows and the help come with them;
// until then they do nothing.

void frmTrqMV::lblKey_Click()
{
    // "Mostrar teclado" is greyed exactly while the keyboard window shows.
    if (mnuKeyBoard->isEnabled())
        mnuKeyBoard_Click();
    else
        program().keyboard().takeFocus();
}

void frmTrqMV::lblTheme_Click() {}
void frmTrqMV::mnuKeyBoard_Click()
{
    mnuKeyBoard->setEnabled(false);
    program().keyboard().showWindow();
}

void frmTrqMV::mnuMenuBack_Click() {}
void frmTrqMV::mnuMenuExit_Click() {}
void frmTrqMV::mnuMenuLessons_Click() {}
void frmTrqMV::mnuMenuAuto_Click() {}
void frmTrqMV::mnuMenuTime_Click() {}
void frmTrqMV::mnuNames_Click() {}
void frmTrqMV::mnuMenuColors_Click() {}
void frmTrqMV::mnuHelpAyuda_Click() {}
void frmTrqMV::mnuHelpAbout_Click() {}
