#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QByteArrayView>

#include <chrono>
#include <optional>

// A clip the sound service can play: interleaved 16-bit samples, whole frames only.
struct WaveClip {
    QAudioFormat format;
    QByteArray samples;

    std::chrono::microseconds duration() const;
};

// The clip held by the bytes of a RIFF WAVE file; nothing unless the file is whole and its
// samples are plain 16-bit PCM. The bytes are never read past their end, whatever they hold.
std::optional<WaveClip> parseWaveClip(QByteArrayView file);
