#pragma once

#include "platform/sound_player.h"

#include <memory>

class ClipOutput;
class QSemaphore;
class QThread;

// Plays clips on the system's sound server with Qt Multimedia. Without a sound server or an
// output device a clip is skipped at once, and so is one the player cannot read.
class AudioSinkPlayer : public SoundPlayer {
public:
    AudioSinkPlayer();
    ~AudioSinkPlayer() override;

    void play(SoundClip clip, const QByteArray& wave) override;

private:
    QThread* audioThread;  // see the destructor
    ClipOutput* output;    // lives in audioThread, and ends with it
    // Released as each playback ends; shared with the playback, which may outlast the player.
    std::shared_ptr<QSemaphore> playbackEnded;
    // The last playback outlasted its wait, the sound server being stuck. Clips are skipped
    // until it has ended, so that two never sound at once.
    bool playbackOverdue = false;
};
