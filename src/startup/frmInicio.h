// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/label.h"
#include "controls/shape.h"
#include "controls/timer.h"
#include "game_window.h"
#include "state/basVariables.h"

class QLabel;
class QProgressBar;

// The splash of every run: it gives the players their default names, fills its bar in fixed
// time and hands over to the player-count menu. The bar measures time only.
class frmInicio : public GameWindow {
    Q_OBJECT
public:
    explicit frmInicio(Program& program);

    QLabel* ImageLogo;
    Label* Label1;
    Label* Label2;
    Shape* Shape1;
    QProgressBar* ProgressBar1;
    Timer* Timer1;

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Timer1_Timer();

private:
    // Ticks counted once the bar is full: the pause before the menu.
    Integer m_ticksAtFull = 0;
};
