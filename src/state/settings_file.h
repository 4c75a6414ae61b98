// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/basVariables.h"

#include <QByteArray>
#include <QStringList>

#include <array>
#include <optional>

// The settings file carries the options and the look of the board from one run to the next:
// 11 lines, each ended by CR LF, in this order: the background picture's path, the picture
// browser's folder, the letter-cell style's digit, the seven flags as "1" or "0", and the
// theme index.
inline constexpr int SettingsLineCount = 11;
inline constexpr int FirstFlagLine = 4;
// Far beyond any path. A longer line is cut here, so that a file that is not ours costs little
// to read and still lets the lines after it apply.
inline constexpr qsizetype SettingsLineLimit = 64 * 1024; // bytes

// The flags of lines 4 to 10, in line order.
inline constexpr std::array<Flag basVariables::*, 7> FlagLines{
    &basVariables::TransparentCells, &basVariables::WhiteLetters, &basVariables::WhiteLines,
    &basVariables::ShowSteps,        &basVariables::SoundsOn,     &basVariables::AutoWord,
    &basVariables::AnimatedStatus};

// Whether a text can be stored as one line of the file. A path may hold a line break on
// Linux; stored, it would shift every later line, so that a file name could set the options.
inline bool fitsOnOneLine(const QString& text)
{
    return !text.contains(u'\n') && !text.contains(u'\r');
}

// The file's lines without their line ends (CR LF, LF or a lone CR), at most the first 11, each
// cut at SettingsLineLimit. A line that is no UTF-8 is read as Windows-1252. Nothing
// when the file cannot be read: it is missing, or it is, or links to, anything but a regular file.
std::optional<QStringList> readSettingsLines(const QString& path);

// Puts the content in the file's place in one step, creating its folder when needed. Only a
// regular file is replaced, through the links that lead to it, or a new one made where nothing
// is; anything else at path fails untouched. A folder that takes no new file gets the file in
// it written in place, in an order that no stop leaves empty; every other failure leaves the
// old file as it was. False on failure.
bool writeSettingsFile(const QString& path, const QByteArray& content);

// Removes what writes that were stopped part-way left beside the file: their copies of the
// settings, once they are more than a minute old.
void removeLeftoverSaves(const QString& path);

// The shared variables' settings as the file holds them; ConfLine 3 to 11 take their lines on
// the way, as they carry them between the file and the variables.
QByteArray settingsContent(basVariables& vars);

// Applies ConfLine 3 to 11 to the style, the flags and the theme index. A flag is only ever
// switched on here, and a theme index outside 0 to themeCount is passed over; a fraction
// within it gives the nearest theme. False when line 11 is not a decimal number.
bool applyConfLines(basVariables& vars, Integer themeCount);
