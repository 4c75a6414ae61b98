// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a phrase that a player types must keep to, in the board's answer box and in the
// friends' phrase box alike.
namespace PhraseRules {

// The warning for a phrase that holds a character outside the allowed ones.
inline constexpr auto AccentWarning =
    "Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos.";

// The 38 characters a phrase may hold once upper-cased: digits, "A" to "Z", "Ñ" and the blank.
bool isAllowedCharacter(QChar c);
bool consistsOfAllowedCharacters(const QString& text);

// The key filter of a phrase box: the key's code when it may be typed, else 0. Only whether the
// box is empty decides about the blank.
int filterKey(int Tecla_Presionada, bool boxIsEmpty);

}
