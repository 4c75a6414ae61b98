#pragma once

#include "platform/sound_player.h"

#include <QString>

#include <memory>

// Plays through the player of the sound module, which it loads when prepared, or else at its
// first clip. Without the module the game is silent.
class DeferredPlayer : public SoundPlayer {
public:
    explicit DeferredPlayer(QString modulePath);

    void prepare() override;
    void play(SoundClip clip, const QByteArray& wave) override;

private:
    QString m_modulePath;
    bool m_prepared = false;
    std::unique_ptr<SoundPlayer> m_player;
};

// The player of the sound module at path; nothing, after a warning, when it cannot be loaded.
// The module stays loaded for the rest of the run, since a player stuck in the sound server
// leaves its thread running in the module's code.
std::unique_ptr<SoundPlayer> loadSoundModule(const QString& path);

// The sound module beside the program, where the build folder keeps it, else the installed one.
QString findSoundModule(const QString& programFolder, const QString& installedFolder);
