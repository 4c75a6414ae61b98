#include "board/frmTrqMV.h"

// Handlers of the board whose behaviour arrives with the cell styles, the status line, the
// hover colours, the option menu, the keyboard window and the sounds. Until then they do
// nothing, but for the sound timers, which disarm themselves after their tick.

void frmTrqMV::Pasos() {}
void frmTrqMV::tmrDiseño_Timer() {}
void frmTrqMV::tmrSusp_Timer() {}

void frmTrqMV::tmrSound_Timer(int clip)
{
    tmrSound[clip]->setEnabled(false);
}

void frmTrqMV::lblKey_Click() {}
void frmTrqMV::lblTheme_Click() {}
void frmTrqMV::cmdVoz_Click() {}
void frmTrqMV::mnuKeyBoard_Click() {}
void frmTrqMV::mnuMenuBack_Click() {}
void frmTrqMV::mnuMenuExit_Click() {}
void frmTrqMV::mnuMenuLessons_Click() {}
void frmTrqMV::mnuSounds_Click() {}
void frmTrqMV::mnuMenuAuto_Click() {}
void frmTrqMV::mnuMenuTime_Click() {}
void frmTrqMV::mnuNames_Click() {}
void frmTrqMV::mnuMenuColors_Click() {}
void frmTrqMV::mnuHelpAyuda_Click() {}
void frmTrqMV::mnuHelpAbout_Click() {}
