// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/basVariables.h"
#include "state/indexed_array.h"

#include <QString>

inline constexpr int ThemeSlots = 20;
inline constexpr int WordSlots = 20;

// The built-in word bank: 20 themes of 20 entries each, and the limits of the random draws.
class basWords {
public:
    explicit basWords(basVariables& vars)
        : m_vars(vars)
    {
    }

    IndexedArray<QString, 1, ThemeSlots> ThemeName;
    IndexedArray<QString, 1, WordSlots> ThemeWord;
    Integer WordDrawFactor = 0;
    Integer ThemeDrawFactor = 0;
    Integer ThemeCount = 0;

    void SetWordLimits();
    // Stores the 20 theme names, then writes the settings file.
    void LoadThemeNames();
    // Fills the 20 word slots with the entries of theme ThemeIndex; other indexes load nothing.
    void LoadThemeWords();

private:
    basVariables& m_vars;
};
