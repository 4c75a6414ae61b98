#include "state/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

// Far beyond any path, so that only a file that is not ours is refused for its length.
constexpr qint64 MaxLineBytes = 64 * 1024;

QString withoutLineEnd(QByteArray line)
{
    if (line.endsWith('\n'))
        line.chop(line.endsWith("\r\n") ? 2 : 1);
    return QString::fromUtf8(line);
}

Integer designStyleOf(const QString& line)
{
    for (Integer style : {StyleNormal, StyleColores, StyleNegro})
        if (line == QString::number(style))
            return style;
    return StyleLibre;
}

// Decimal digits with an optional sign and an optional point; nothing else, not even blanks.
bool isDecimalNumber(QStringView text)
{
    if (text.startsWith(u'+') || text.startsWith(u'-'))
        text = text.sliced(1);
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    return std::any_of(text.begin(), text.end(), isDigit) && text.count(u'.') <= 1
           && std::all_of(text.begin(), text.end(), [&](QChar c) { return isDigit(c) || c == u'.'; });
}

}

std::optional<QStringList> readSettingsLines(const QString& path)
{
    // A folder cannot be read, and a fifo or a device might never come to an end.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList lines;
    while (lines.size() < SettingsLineCount && !file.atEnd()) {
        const QByteArray line = file.readLine(MaxLineBytes);
        const bool cutShort = !line.endsWith('\n') && !file.atEnd();
        if (cutShort || file.error() != QFile::NoError)
            return std::nullopt;
        lines.append(withoutLineEnd(line));
    }
    return lines;
}

bool writeSettingsFile(const QString& path, const QByteArray& content)
{
    // On a fresh account even the folder of the settings may be missing.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows in the count: commit() alone misses
    // a failure of the flush it makes while closing, and would put a cut-short file in place.
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(content) == content.size()
           && file.commit();
}

QByteArray settingsContent(basVariables& vars)
{
    vars.ConfLine[3] = QString::number(vars.DesignStyle);
    vars.ConfLine[11] = QString::number(vars.ThemeIndex);
    for (size_t i = 0; i < FlagLines.size(); ++i)
        vars.ConfLine[FirstFlagLine + int(i)] = (vars.*FlagLines[i]) ? "1" : "0";

    QStringList lines{vars.BackPicturePath, vars.BrowseFolder};
    for (int line = 3; line <= SettingsLineCount; ++line)
        lines.append(vars.ConfLine[line]);
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

bool applyConfLines(basVariables& vars, Integer themeCount)
{
    vars.DesignStyle = designStyleOf(vars.ConfLine[3]);
    for (size_t i = 0; i < FlagLines.size(); ++i)
        if (vars.ConfLine[FirstFlagLine + int(i)] == u"1")
            vars.*FlagLines[i] = true;

    const QString& themeLine = vars.ConfLine[11];
    if (!isDecimalNumber(themeLine))
        return false;
    const double theme = themeLine.toDouble(); // infinite past a double's range: beyond any theme
    if (theme >= 0 && theme <= themeCount)
        vars.ThemeIndex = Integer(qRound(theme));
    return true;
}
