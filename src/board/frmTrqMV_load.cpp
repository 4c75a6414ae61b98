#include "board/frmTrqMV.h"

#include "program.h"

void frmTrqMV::Form_Load()
{
    program().vars.Paso = PasoJugar;
    Nuevo();
    program().words.SetWordLimits();
}

void frmTrqMV::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel);
}
