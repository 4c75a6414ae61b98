// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/frmTrqMV.h"

#include "controls/colors.h"
#include "platform/sound_clips.h"
#include "program.h"

#include <QIcon>

#include <utility>

namespace {

void holdSpeakerPictures(PushButton* on, PushButton* off, PushButton* speaker)
{
    const QSize pictureSize(20, 16);
    on->setIcon(QIcon(":/speaker_on.png"));
    off->setIcon(QIcon(":/speaker_off.png"));
    for (PushButton* button : {on, off, speaker})
        button->setIconSize(pictureSize);
    speaker->setIcon(off->icon());
}

}

void frmTrqMV::Form_Load()
{
    auto& vars = program().vars;
    holdSpeakerPictures(cmdON, cmdOFF, cmdVoz);
    vars.Paso = PasoJugar;
    for (int n = 1; n <= SoundClipCount; ++n)
        SoundClips[n] = loadClip(SoundClip(n));
    Nuevo();
    program().words.SetWordLimits();

    if (!readSettings()) {
        // What the read did before it failed stays, but no option shows itself as switched on.
        lblStatus->setBackColor(RGB(255, 0, 0));
        lblStatus->setTip(" La Personalización Se Cargó Con Error ");
        return;
    }
    const std::pair<MenuItem*, bool> ticks[] = {
        {mnuMenuAuto, vars.AutoWord},
        {mnuMenuTime, vars.AnimatedStatus},
        {mnuMenuLessons, vars.ShowSteps},
        {mnuSounds, vars.SoundsOn},
    };
    for (const auto& [item, on] : ticks) {
        if (on)
            item->setTicked(true);
    }
    if (vars.SoundsOn)
        showSpeakerLook(true);
    lblStatus->setBackColor(RGB(0, 0, 255));
    lblStatus->setTip(" La Personalización Se Cargó Sin Error ");
}

void frmTrqMV::Form_Unload(bool& cancel)
{
    if (program().vars.BackToMenu)
        return;
    if (!program().messages().question(this, "Se cerrará todo el juego, ¿Está seguro?")) {
        cancel = true;
        return;
    }
    program().endProgram();
    // Every window is already gone with the program: there is nothing left for this close to do.
    cancel = true;
}
