/*
 * Exports the sound player's factory, unmangled so that CreateSoundPlayerEntry matches it.
 */
#include "platform/sound_module.h"
#include "platform/sound_module/audio_sink_player.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT SoundPlayer* createSoundPlayer()
{
    return new AudioSinkPlayer;
}
