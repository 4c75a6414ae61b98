// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The six clips of the game, numbered as their one-shot timers on the board.
enum class SoundClip { LastChance = 1, Start, Death, Miss, Win, Hit };
inline constexpr int SoundClipCount = 6;

// Plays a whole WAVE clip held in memory and returns once it has played, so the game waits
// for it as the board's rules expect. A clip that cannot be played is skipped silently.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(SoundClip clip, const QByteArray& wave) = 0;
};
