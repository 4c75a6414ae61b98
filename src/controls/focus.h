// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Gives a control the keyboard focus as the old toolkit did: its window becomes the active one
// too, since a focus set inside a window that is not active does nothing for the player. A
// window given the focus becomes the active one with the focus where it was. A disabled or
// hidden window is not activated; a hidden one keeps the control for when it shows.
void giveFocus(QWidget* control);
