// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/settings_file.h"

#include <QFile>
#include <QList>
#include <QTest>

// The seven flags of the settings file, in line order (lines 4 to 10).
using Flags = QList<bool>;

// setFlags reads the same indexes back, so a flag moved here has to move there too.
inline Flags flagsOf(const basVariables& vars)
{
    return {vars.TransparentCells, vars.WhiteLetters, vars.WhiteLines, vars.ShowSteps,
            vars.SoundsOn,         vars.AutoWord,     vars.AnimatedStatus};
}

// Indexes 0 to 6 are read without a size check, so the list must hold at least seven entries.
inline void setFlags(basVariables& vars, const Flags& flags)
{
    vars.TransparentCells = flags[0];
    vars.WhiteLetters = flags[1];
    vars.WhiteLines = flags[2];
    vars.ShowSteps = flags[3];
    vars.SoundsOn = flags[4];
    vars.AutoWord = flags[5];
    vars.AnimatedStatus = flags[6];
}

// A failed check returns from this helper alone: the test is marked failed, but its caller runs
// on.
inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// A file that cannot be opened gives the same empty array as an empty one.
inline QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
