// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/basWords.h"

#include "state/word_bank.h"

// The loaders below use these sizes to index WordBank, so a bank of another size stops the build.
static_assert(ThemeSlots == WordBank::ThemeTotal && WordSlots == WordBank::EntriesPerTheme);

void basWords::SetWordLimits()
{
    WordDrawFactor = 40;
    ThemeDrawFactor = 40;
    ThemeCount = 20;
}

void basWords::LoadThemeNames()
{
    for (int theme = 1; theme <= ThemeSlots; ++theme)
        ThemeName[theme] = WordBank::themeName(theme);
    // The theme names are not part of what this writes.
    m_vars.ConfSave();
}

void basWords::LoadThemeWords()
{
    const int theme = m_vars.ThemeIndex;
    // ThemeWord then keeps the entries of the last theme loaded.
    if (theme < 1 || theme > ThemeSlots)
        return;
    for (int place = 1; place <= WordSlots; ++place)
        ThemeWord[place] = WordBank::entry(theme, place);
}
