// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/buttons.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "game_window.h"

// The player-count menu: "1" plays alone, "2" and "3" with friends, and the digit box behind
// "+" takes any count from 1 to 9. A choice writes the turn order and opens the board.
class frmMenu : public GameWindow {
    Q_OBJECT
public:
    explicit frmMenu(Program& program);

    Label* lblMenu;
    Label* cmdOption1;
    Label* cmdOption2;
    Label* cmdOption3;
    Label* lblMask;
    TextBox* cmdOption4;
    Label* lblLeyend;
    PushButton* cmdOk;

    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_MouseMove() override;

    void lblMenu_MouseMove();
    void cmdOption1_MouseMove();
    void cmdOption2_MouseMove();
    void cmdOption3_MouseMove();
    void lblMask_MouseMove();
    void cmdOption4_MouseMove();

    void cmdOption1_Click();
    void cmdOption2_Click();
    void cmdOption3_Click();
    void lblMask_Click();
    void cmdOption4_Click();
    void cmdOption4_KeyPress(int& keyAscii);

    // The start routine: the turn order of the chosen count, then the board.
    void cmdOk_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();
    // The resting colours of "1", "2" and "3".
    void restSquares();
    // The look with the pointer over one of the squares (or over none): "+" back in front of the box.
    void showHover(Label* hovered, const QString& legend);
    void choose(int count, bool withFriends);
    void chooseDigitBoxCount();
};
