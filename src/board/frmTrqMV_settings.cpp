#include "board/frmTrqMV.h"

#include "program.h"

bool frmTrqMV::readSettings()
{
    return ConfLoad();
}

bool frmTrqMV::ConfLoad()
{
    return true;
}
