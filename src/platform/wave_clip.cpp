// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wave_clip.h"

#include <QtEndian>

#include <limits>

namespace {

constexpr qsizetype ChunkHeaderSize = 8;  // four letters of id, then the body's size
constexpr qsizetype PcmFormatSize = 16;
constexpr quint16 PcmFormatTag = 1;

struct Chunk {
    QByteArrayView id;
    QByteArrayView body;
};

quint16 readU16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

quint32 readU32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

// The chunk at the front of bytes; nothing when its header or its body would run past their end.
std::optional<Chunk> frontChunk(QByteArrayView bytes)
{
    if (bytes.size() < ChunkHeaderSize)
        return std::nullopt;
    const quint32 bodySize = readU32(bytes, 4);
    if (bodySize > quint64(bytes.size() - ChunkHeaderSize))
        return std::nullopt;
    return Chunk{bytes.first(4), bytes.sliced(ChunkHeaderSize, bodySize)};
}

// What follows chunk in bytes; a body of odd size is followed by a pad byte, which a file's
// last chunk may leave out.
QByteArrayView afterChunk(QByteArrayView bytes, const Chunk& chunk)
{
    const qsizetype paddedSize = ChunkHeaderSize + chunk.body.size() + chunk.body.size() % 2;
    return bytes.sliced(qMin(paddedSize, bytes.size()));
}

// The layout of 16-bit PCM samples, as a clip without its samples yet.
std::optional<WaveClip> pcm16Layout(QByteArrayView body)
{
    if (body.size() < PcmFormatSize)
        return std::nullopt;
    const quint16 formatTag = readU16(body, 0);
    const quint16 channels = readU16(body, 2);
    const quint32 sampleRate = readU32(body, 4);
    const quint16 frameSize = readU16(body, 12);
    const quint16 bitsPerSample = readU16(body, 14);
    if (formatTag != PcmFormatTag || bitsPerSample != 8 * WaveClip::BytesPerSample || channels == 0
        || frameSize != channels * WaveClip::BytesPerSample || sampleRate == 0
        || sampleRate > quint32(std::numeric_limits<int>::max()))
        return std::nullopt;

    return WaveClip{.channels = channels, .sampleRate = int(sampleRate), .samples = {}};
}

}  // namespace

std::chrono::microseconds WaveClip::duration() const
{
    const qint64 frames = samples.size() / bytesPerFrame();
    return std::chrono::microseconds(frames * 1'000'000 / sampleRate);
}

std::optional<WaveClip> parseWaveClip(QByteArrayView file)
{
    const std::optional<Chunk> riff = frontChunk(file);
    if (!riff || riff->id != "RIFF" || !riff->body.startsWith("WAVE"))
        return std::nullopt;

    // Chunks other than the format and the samples (lists, cue points, ...) are passed over.
    std::optional<WaveClip> clip;
    for (QByteArrayView rest = riff->body.sliced(4);;) {
        const std::optional<Chunk> chunk = frontChunk(rest);
        if (!chunk)
            return std::nullopt;
        if (chunk->id == "fmt ") {
            clip = pcm16Layout(chunk->body);
            if (!clip)
                return std::nullopt;
        } else if (chunk->id == "data") {
            if (!clip || chunk->body.isEmpty() || chunk->body.size() % clip->bytesPerFrame() != 0)
                return std::nullopt;
            clip->samples = chunk->body.toByteArray();
            return clip;
        }
        rest = afterChunk(rest, *chunk);
    }
}
