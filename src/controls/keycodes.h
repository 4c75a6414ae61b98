// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

class QKeyEvent;

// Typed keys are handled as codes of the single-byte Windows-1252 set, as the game's rules
// are written in them: Enter 13, backspace 8, Ctrl+letter 1 to 26, "Ñ" 209.
namespace KeyCodes {
inline constexpr int None = 0;
inline constexpr int Backspace = 8;
inline constexpr int Enter = 13;
inline constexpr int Blank = 32;

// The code of a character, or None when the set has no such character.
int fromChar(QChar c);
// The character of a code from 1 to 255; an unassigned code gives the null character.
QChar toChar(int code);
// The code a key event types, or None for keys that type nothing (arrows, function keys)
// and characters outside the set.
int fromKeyEvent(const QKeyEvent& event);
}
