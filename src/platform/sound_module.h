#pragma once

#include "platform/sound_player.h"

// The desktop's sound player lives in a module of its own, which the game loads once it is on
// screen: Qt Multimedia and the sound server's client libraries come with it, and loaded with
// the program they would hold back its first window.

// The module's one entry, looked up by this name: a new player, which the caller owns and
// which needs the module loaded for as long as it lives.
inline constexpr auto CreateSoundPlayerEntry = "createSoundPlayer";
using CreateSoundPlayer = SoundPlayer* (*)();
