// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/keycodes.h"

#include <QKeyEvent>

#include <array>

namespace KeyCodes {
namespace {

// Codes 128 to 159 of Windows-1252; 0 marks the five that carry no character.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}

// Codes below 128 and from 160 to 255 equal their Unicode values; the rest are found by searching
// the table backwards, so 0x20AC at index 0 gives 128.
int fromChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u == 0)
        return None;
    if (u < 128 || (u >= 160 && u <= 255))
        return u;
    for (size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == u)
            return int(128 + i);
    }
    // U+0080 to U+009F also end here, since the table does not hold them.
    return None;
}

QChar toChar(int code)
{
    // An unassigned slot holds 0, so code 129 gives the null character, just as a code outside 1
    // to 255 does.
    if (code >= 128 && code < 160)
        return QChar(kHighControlRange[size_t(code - 128)]);
    if (code > 0 && code <= 255)
        return QChar(char16_t(code));
    return QChar();
}

int fromKeyEvent(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return Enter;
    if (key == Qt::Key_Backspace)
        return Backspace;
    if (key == Qt::Key_Escape)
        return 27;
    if (key == Qt::Key_Tab)
        return 9;
    // X11 gives Delete the text DEL (127), but it is an editing key that types nothing.
    if (key == Qt::Key_Delete)
        return None;
    // Worked out from the key rather than the text: Ctrl+C gives 67 - 65 + 1 = 3, with or without
    // Shift.
    if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    const QString text = event.text();
    // Empty text stops here, and so does a character beyond 16 bits, which takes two QChars.
    if (text.size() != 1)
        return None;
    return fromChar(text.at(0));
}

}
