#include "state/basVariables.h"

void basVariables::ConfSave()
{
}
