// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "word_selection/word_dialog.h"

// The word dialog for one player alone: the player chooses a theme and may draw another word,
// but never sees the word, which OK hands to the board as drawn.
class frmWord2 : public WordDialog {
    Q_OBJECT
public:
    explicit frmWord2(Program& program);

    void Form_Load() override;
    void cmdOther_Click() override;
    void cmdOk_Click() override;
    void Timer2_Timer() override;
};
