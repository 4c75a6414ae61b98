// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/phrase_rules.h"

#include "controls/keycodes.h"

#include <algorithm>

namespace PhraseRules {

bool isAllowedCharacter(QChar c)
{
    // Lower-case letters fail here although filterKey lets them be typed, so text must be
    // upper-cased before it is checked.
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || c == u'Ñ' || c == u' ';
}

bool consistsOfAllowedCharacters(const QString& text)
{
    // An empty text passes, so a caller that needs a phrase must test for that itself.
    return std::all_of(text.begin(), text.end(), isAllowedCharacter);
}

int filterKey(int Tecla_Presionada, bool boxIsEmpty)
{
    static constexpr QStringView allowed = u"1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz";
    if (Tecla_Presionada == KeyCodes::Backspace)
        return Tecla_Presionada;
    // A phrase never starts with a blank, but blanks may follow any text.
    if (Tecla_Presionada == KeyCodes::Blank)
        return boxIsEmpty ? KeyCodes::None : Tecla_Presionada;
    // The null test rejects codes that stand for no character before the list is searched.
    const QChar typed = KeyCodes::toChar(Tecla_Presionada);
    return !typed.isNull() && allowed.contains(typed) ? Tecla_Presionada : KeyCodes::None;
}

}
