#include "state/basVariables.h"

#include "state/settings_file.h"

#include <algorithm>

bool isAllowedPhraseCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || c == u'Ñ' || c == u' ';
}

bool consistsOfAllowedPhraseCharacters(const QString& text)
{
    return std::all_of(text.begin(), text.end(), isAllowedPhraseCharacter);
}

QString upperCased(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = c.toUpper();
    return result;
}

void basVariables::MoveSetterLast()
{
    const int count = PlayerCount;
    const int setter = CurrentPlayer;
    if (setter < 1 || setter >= count)
        return;
    const QString setterName = PlayerName[setter];
    for (int place = setter; place < count; ++place)
        PlayerName[place] = PlayerName[place + 1];
    PlayerName[count] = setterName;
}

void basVariables::ConfSave()
{
    if (!writeSettingsFile(m_store.path, settingsContent(*this)) && m_store.reportWriteFailure)
        m_store.reportWriteFailure();
}
