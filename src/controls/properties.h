// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A control's own Enabled and Visible, as the game reads them: not whether its window
// happens to be enabled or shown at the moment.
inline bool Enabled(const QWidget* control)
{
    return !control->testAttribute(Qt::WA_ForceDisabled);
}

inline bool Visible(const QWidget* control)
{
    return !control->isHidden();
}
