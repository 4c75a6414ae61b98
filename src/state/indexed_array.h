// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>

// A fixed array indexed from First to Last, as the game numbers its players, themes and lines.
template <class T, int First, int Last>
class IndexedArray {
public:
    static constexpr int first = First;
    static constexpr int last = Last;

    T& operator[](int i)
    {
        Q_ASSERT(i >= First && i <= Last);
        return m_items[size_t(i - First)];
    }
    const T& operator[](int i) const
    {
        Q_ASSERT(i >= First && i <= Last);
        return m_items[size_t(i - First)];
    }

private:
    std::array<T, Last - First + 1> m_items{};
};
