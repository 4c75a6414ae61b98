// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// The key that types the character: "\b" is Backspace, "\r" Enter and "\x7f" the Delete key,
// which X11 sends with that text; Qt names the key of a printable character by its capital.
inline Qt::Key keyOf(char32_t character)
{
    switch (character) {
    case U'\b':
        return Qt::Key_Backspace;
    case U'\r':
        return Qt::Key_Return;
    case 0x7f:
        return Qt::Key_Delete;
    default:
        return QChar::isPrint(character) ? Qt::Key(QChar::toUpper(character)) : Qt::Key_unknown;
    }
}

// Types each character as one key press with its key and its text, as a keyboard layout that
// has the character delivers it; unlike QTest::keyClicks, also beyond ASCII.
inline void typeKeys(QWidget* target, const QString& keys)
{
    for (char32_t character : keys.toUcs4())
        QTest::sendKeyEvent(QTest::Click, target, keyOf(character), QString::fromUcs4(&character, 1), Qt::NoModifier);
}
