#include "board/frmTrqMV.h"

#include "program.h"

void frmTrqMV::tmrTrelquin_Timer()
{
}

void frmTrqMV::tmrStrike_Timer()
{
}

void frmTrqMV::showDeath()
{
}
