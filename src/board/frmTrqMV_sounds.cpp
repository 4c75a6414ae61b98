// SPDX-License-Identifier: GPL-3.0-or-later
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
    program().sound().play(clip, SoundClips[int(clip)]);
}

void frmTrqMV::mnuSounds_Click()
{
    // The flag decides, not the check mark: after a failed settings read the two may disagree.
    auto& vars = program().vars;
    const bool on = !vars.SoundsOn;
    showSpeakerLook(on);
    mnuSounds->setTicked(on);
    vars.SoundsOn = on;
    vars.ConfSave();
}

void frmTrqMV::cmdVoz_Click()
{
    mnuSounds_Click();
}

void frmTrqMV::showSpeakerLook(bool soundsOn)
{
    cmdVoz->setIcon((soundsOn ? cmdON : cmdOFF)->icon());
    cmdVoz->setTip(soundsOn ? " Ocultar Sonidos " : " Mostrar Sonidos ");
}
