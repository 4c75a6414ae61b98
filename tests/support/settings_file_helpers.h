#pragma once

#include "state/settings_file.h"

#include <QFile>
#include <QList>
#include <QTest>

// The seven flags of the settings file, in line order (lines 4 to 10).
using Flags = QList<bool>;

inline Flags flagsOf(const basVariables& vars)
{
    Flags flags;
    for (Flag basVariables::* flag : FlagLines)
        flags.append(vars.*flag);
    return flags;
}

inline void setFlags(basVariables& vars, const Flags& flags)
{
    for (size_t i = 0; i < FlagLines.size(); ++i)
        vars.*FlagLines[i] = flags[int(i)];
}

inline QByteArray crlfLines(const QStringList& lines)
{
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

inline QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
