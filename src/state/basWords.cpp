#include "state/basWords.h"

#include "program.h"

void basWords::SetWordLimits()
{
    WordDrawFactor = 40;
    ThemeDrawFactor = 40;
    ThemeCount = 20;
}

void basWords::LoadThemeNames()
{
    m_program.vars.ConfSave();
}

void basWords::LoadThemeWords()
{
}
