// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The game's built-in vocabulary, from which every drawn phrase and its theme come: 20 themes
// of 20 entries each, both numbered from 1. It is fixed; nothing adds to it or saves it.
namespace WordBank {

inline constexpr int ThemeTotal = 20;
inline constexpr int EntriesPerTheme = 20;

// The name of theme 1 to 20.
QString themeName(int theme);
// Entry 1 to 20 of theme 1 to 20, exactly as stored.
QString entry(int theme, int place);

}
