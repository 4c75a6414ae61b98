// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// An option or state flag, held as -1 for true and 0 for false.
class Flag {
public:
    constexpr Flag(bool on = false)
        : m_value(on ? -1 : 0)
    {
    }
    constexpr operator bool() const { return m_value != 0; }
    constexpr qint16 raw() const { return m_value; }

private:
    qint16 m_value;
};
