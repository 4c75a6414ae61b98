// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/focus.h"

#include <QWidget>

void giveFocus(QWidget* control)
{
    QWidget* window = control->window();
    // Focusing the window itself would take the focus from the control inside that holds it.
    if (control != window)
        control->setFocus();
    if (control->isEnabled() && window->isVisible())
        window->activateWindow();
}
