/*
 * Turns the shared settings into the eleven lines of the settings file and writes them, with a
 * message box when the write fails.
 */
#include "state/basVariables.h"

#include "program.h"
#include "state/settings_file.h"

#include <QApplication>

void basVariables::ConfSave()
{
    ConfLine[3] = QString::number(DesignStyle);
    ConfLine[11] = QString::number(ThemeIndex);
    // Indexes 0 to 6 fill ConfLine 4 to 10.
    for (size_t i = 0; i < FlagLines.size(); ++i)
        ConfLine[FirstFlagLine + int(i)] = (this->*FlagLines[i]) ? "1" : "0";

    QStringList lines{BackPicturePath, BrowseFolder};
    for (int line = 3; line <= SettingsLineCount; ++line)
        lines.append(ConfLine[line]);
    // join sets CR LF only between lines, so the last line gets its own.
    const QByteArray content = (lines.join("\r\n") + "\r\n").toUtf8();
    if (!writeSettingsFile(m_program.settingsPath(), content))
        m_program.messages().information(QApplication::activeWindow(), "No se pudo guardar, intente más tarde");
}
