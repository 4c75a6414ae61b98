#include "board/frmTrqMV.h"

#include "designer/frmDiseno.h"
#include "program.h"

// The menu's commands, and the board's tabs and buttons that do what a menu command does.
// Those of the options, the keyboard window, the other windows and the help come with them;
// until then they do nothing.

void frmTrqMV::lblKey_Click() {}
void frmTrqMV::lblTheme_Click() {}
void frmTrqMV::mnuKeyBoard_Click() {}
void frmTrqMV::mnuMenuBack_Click() {}
void frmTrqMV::mnuMenuExit_Click() {}
void frmTrqMV::mnuMenuLessons_Click() {}
void frmTrqMV::mnuMenuAuto_Click() {}
void frmTrqMV::mnuMenuTime_Click() {}
void frmTrqMV::mnuNames_Click() {}

void frmTrqMV::mnuMenuColors_Click()
{
    // Loaded when it is not open; when it is, it only comes to the front as it stands.
    frmDiseno* designer = program().form<frmDiseno>();
    designer->show();
    designer->raise();
    designer->activateWindow();
}

void frmTrqMV::mnuHelpAyuda_Click() {}
void frmTrqMV::mnuHelpAbout_Click() {}
