// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <chrono>
#include <optional>

// A clip the sound server can play: interleaved little-endian 16-bit samples, whole frames only.
struct WaveClip {
    static constexpr int BytesPerSample = 2;

    int channels = 0;
    int sampleRate = 0;
    QByteArray samples;

    int bytesPerFrame() const { return channels * BytesPerSample; }
    std::chrono::microseconds duration() const;
};

// The clip held by the bytes of a RIFF WAVE file; nothing unless the file is whole and its
// samples are plain 16-bit PCM. The bytes are never read past their end, whatever they hold.
std::optional<WaveClip> parseWaveClip(QByteArrayView file);
