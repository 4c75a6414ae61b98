// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound_clips.h"

#include <QFile>
#include <QString>

namespace {

QString resourcePath(SoundClip clip)
{
    // No default case, so compilers that warn about unhandled enumerators can point at a clip
    // added without a path.
    switch (clip) {
    case SoundClip::LastChance: return ":/sounds/last_chance.wav";
    case SoundClip::Start: return ":/sounds/start.wav";
    case SoundClip::Death: return ":/sounds/death.wav";
    case SoundClip::Miss: return ":/sounds/miss.wav";
    case SoundClip::Win: return ":/sounds/win.wav";
    case SoundClip::Hit: return ":/sounds/hit.wav";
    }
    Q_UNREACHABLE();
}

}  // namespace

QByteArray loadClip(SoundClip clip)
{
    QFile file(resourcePath(clip));
    // An empty array holds no RIFF header, so parseWaveClip gives nothing for a resource that did
    // not open.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
