#include "board/frmTrqMV.h"

// The step hints, the cell styles and the status line's animation come with the board's
// presentation; until then the board keeps its design looks.

void frmTrqMV::Pasos() {}
void frmTrqMV::tmrDiseño_Timer() {}
void frmTrqMV::tmrSusp_Timer() {}
