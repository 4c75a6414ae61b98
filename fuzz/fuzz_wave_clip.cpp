// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a sound clip. Whatever they hold, the parser reads none past their end
// (the sanitizer watches) and accepts only whole 16-bit frames that lie inside the bytes.

#include "platform/wave_clip.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView file(data, qsizetype(size));
    const std::optional<WaveClip> clip = parseWaveClip(file);
    if (clip) {
        const bool wellFormed = clip->channels > 0 && clip->sampleRate > 0 && !clip->samples.isEmpty()
            && clip->samples.size() % clip->bytesPerFrame() == 0 && file.indexOf(clip->samples) >= 0
            && clip->duration().count() >= 0;
        if (!wellFormed)
            std::abort();
    }
    return 0;
}
