/*
 * Puts off loading the sound module until it is first needed, then hands clips to the player that
 * the module creates.
 */
#include "platform/deferred_player.h"

#include "build_settings.h"
#include "platform/sound_module.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>

DeferredPlayer::DeferredPlayer(QString modulePath)
    : m_modulePath(std::move(modulePath))
{
}

void DeferredPlayer::prepare()
{
    if (m_prepared)
        return;
    // Set before the load, so that a failed one is not tried again and warns only once.
    m_prepared = true;
    m_player = loadSoundModule(m_modulePath);
}

void DeferredPlayer::play(SoundClip clip, const QByteArray& wave)
{
    prepare();
    if (m_player)
        m_player->play(clip, wave);
}

std::unique_ptr<SoundPlayer> loadSoundModule(const QString& path)
{
    // QLibrary's destructor does not unload the module, so the player's code outlasts this local
    // object.
    QLibrary module(path);
    const auto create = reinterpret_cast<CreateSoundPlayer>(module.resolve(CreateSoundPlayerEntry));
    if (!create) {
        qWarning().noquote() << "The game plays no sound:" << module.errorString();
        return nullptr;
    }
    return std::unique_ptr<SoundPlayer>(create());
}

QString findSoundModule(const QString& programFolder, const QString& installedFolder)
{
    const QString built = QDir(programFolder).filePath(SoundModuleName);
    return QFileInfo::exists(built) ? built : QDir(installedFolder).filePath(SoundModuleName);
}
