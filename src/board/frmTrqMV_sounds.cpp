#include "board/frmTrqMV.h"

#include "program.h"

void frmTrqMV::tmrSound_Timer(int clip)
{
    const auto sound = SoundClip(clip);
    // A hit that completes the phrase has armed the win's clip as well, which is heard alone.
    if (sound != SoundClip::Hit || RevealedCount != program().vars.LettersToFind)
        Reproducir_Sonido(sound);
    tmrSound[clip]->setEnabled(false);
}

void frmTrqMV::Reproducir_Sonido(SoundClip clip)
{
    program().sound().play(clip, {});
}
