// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/settings_file.h"

#include "platform/file_writes.h"
#include "platform/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace {

// One line as the file holds it, its line end left off: at most SettingsLineLimit of it, and whether
// more followed.
struct FileLine {
    QByteArray bytes;
    bool cut = false;
};

// The next line, ended by CR LF, LF or a lone CR, or by the end of the file; nothing at the end.
std::optional<FileLine> readLine(QIODevice& file)
{
    if (file.atEnd())
        return std::nullopt;
    FileLine line;
    for (;;) {
        const QByteArray chunk = file.peek(SettingsLineLimit);
        if (chunk.isEmpty())
            break;
        const auto lineEnd = std::find_if(chunk.begin(), chunk.end(), [](char c) { return c == '\r' || c == '\n'; });
        const qsizetype length = lineEnd - chunk.begin();
        const qsizetype room = SettingsLineLimit - line.bytes.size();
        line.bytes.append(chunk.first(std::min(length, room)));
        line.cut = line.cut || length > room;
        file.skip(length);
        if (lineEnd != chunk.end()) {
            char end = 0;
            file.getChar(&end);
            if (end == '\r' && file.peek(1) == "\n")
                file.skip(1);
            break;
        }
    }
    return line;
}

// Settings files of older versions were written in the Windows code page: a line that is no
// UTF-8 is read so, and its characters survive the next write, which stores UTF-8.
QString decodeLine(const FileLine& line)
{
    // A cut may fall inside a character: the stateful decoder holds that part back, unfinished,
    // where the stateless one would count it as an error.
    QStringDecoder utf8(QStringDecoder::Utf8, line.cut ? QStringDecoder::Flag::Default : QStringDecoder::Flag::Stateless);
    const QString text = utf8(line.bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1252("windows-1252");
    const QString olderText = windows1252.isValid() ? windows1252(line.bytes) : QString::fromLatin1(line.bytes);
    // In UTF-8 the text takes more bytes than it did here; cut it to what the next read keeps.
    QByteArray stored = olderText.toUtf8();
    if (stored.size() <= SettingsLineLimit)
        return olderText;
    stored.truncate(SettingsLineLimit);
    return decodeLine({stored, true});
}

// Where a write to path puts the file: the regular file that path names, its links followed, so
// that a player's link stays a link; path itself when nothing is there. Nothing when path is,
// or leads to, anything else, a link to nothing included.
std::optional<QString> writeTarget(const QString& path)
{
    QFile existing;
    if (openRegularFile(existing, path))
        return QFileInfo(path).canonicalFilePath();
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        return std::nullopt;
    return path;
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
    QFile file;
    if (!openRegularFile(file, path))
        return std::nullopt;
    QStringList lines;
    while (lines.size() < SettingsLineCount) {
        const std::optional<FileLine> line = readLine(file);
        if (!line)
            break;
        lines.append(decodeLine(*line));
    }
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return lines;
}

bool writeSettingsFile(const QString& path, const QByteArray& content)
{
    // On a fresh account even the folder of the settings may be missing.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const std::optional<QString> target = writeTarget(path);
    if (!target)
        return false;
    const Replacement replaced = replaceFile(*target, content);
    // A folder that takes no new file, while the file in it may be written, gets the file
    // written in place, without the atomic replace.
    if (replaced == Replacement::FolderRefused)
        return overwriteFile(*target, content);
    return replaced == Replacement::Done;
}

void removeLeftoverSaves(const QString& path)
{
    if (const std::optional<QString> target = writeTarget(path))
        removeLeftoverCopies(*target);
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
