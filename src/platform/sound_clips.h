// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sound_player.h"

#include <QByteArray>

// The whole WAVE file of clip, as the program carries it among its resources.
QByteArray loadClip(SoundClip clip);
