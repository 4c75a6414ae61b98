// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <vector>

// The game places its windows and hands the focus between them, which a Wayland client may not
// do. So it asks Qt for the X11 platform first, which a Wayland session offers through XWayland,
// and for Wayland only where there is no X server. A platform that the user chose, in
// QT_QPA_PLATFORM or with -platform, is kept.

// The arguments for QApplication: argv, with "-platform xcb;wayland" added when the user chose
// no platform, and ended by a null pointer as argv is. The added words are static and so live as
// long as the program.
std::vector<char*> argumentsWithDisplayPlatform(int argc, char* argv[], const QByteArray& platformVariable);
