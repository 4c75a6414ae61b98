// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/basVariables.h"

#include "state/settings_file.h"

// QString::toUpper would turn "ß" into "SS" and lengthen the text.
QString upperCased(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = c.toUpper();
    return result;
}

QString defaultPlayerName(int player)
{
    return QString("Jugador %1").arg(player);
}

void basVariables::MoveSetterLast()
{
    const int count = PlayerCount;
    const int setter = CurrentPlayer;
    // Nothing moves for a setter already in last place or for a number below 1.
    if (setter < 1 || setter >= count)
        return;
    const QString setterName = PlayerName[setter];
    // For A, B, C, D with setter 2, C and D move up and B goes last: A, C, D, B.
    for (int place = setter; place < count; ++place)
        PlayerName[place] = PlayerName[place + 1];
    PlayerName[count] = setterName;
}

void basVariables::ConfSave()
{
    if (!writeSettingsFile(m_store.path, settingsContent(*this)) && m_store.reportWriteFailure)
        m_store.reportWriteFailure();
}
