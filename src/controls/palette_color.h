// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Sets a control's colour for a palette role. Back colours hold in every state, as the game
// was drawn: a disabled box or button keeps its colour, and only its text greys.
enum class WhenDisabled { Keep, Grey };

inline void setPaletteColor(QWidget* control, QPalette::ColorRole role, const QColor& color, WhenDisabled disabled)
{
    const QPalette& current = control->palette();
    const bool disabledAgrees = disabled == WhenDisabled::Grey || current.color(QPalette::Disabled, role) == color;
    if (current.color(QPalette::Active, role) == color && current.color(QPalette::Inactive, role) == color
        && disabledAgrees)
        return;
    QPalette changed = current;
    changed.setColor(QPalette::Active, role, color);
    changed.setColor(QPalette::Inactive, role, color);
    if (disabled == WhenDisabled::Keep)
        changed.setColor(QPalette::Disabled, role, color);
    control->setPalette(changed);
}
