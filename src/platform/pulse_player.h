// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sound_player.h"

// Plays clips on the desktop's sound server (PulseAudio, or PipeWire in its place) from the
// calling thread, which waits for the clip's length and not more, whatever the server does.
// Without a server a clip is skipped at once, and so is one the player cannot read.
class PulsePlayer : public SoundPlayer {
public:
    void play(SoundClip clip, const QByteArray& wave) override;

private:
    bool m_toldNoServer = false;
};
