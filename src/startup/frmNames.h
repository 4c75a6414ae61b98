// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/buttons.h"
#include "controls/frame.h"
#include "controls/shape.h"
#include "controls/textbox.h"
#include "game_window.h"
#include "state/basVariables.h"
#include "state/indexed_array.h"

// The players' names dialog: one name row per player in play with friends, one row alone.
// Two ticked rows swap their names; only "ACEPTAR" stores the names and shows the current
// player's on the board's banner. The board is disabled while the dialog is open.
class frmNames : public GameWindow {
    Q_OBJECT
public:
    explicit frmNames(Program& program);

    IndexedArray<Frame*, 1, PlayerSlots> nameRow; // Frame(1) to Frame(9)
    IndexedArray<TextBox*, 1, PlayerSlots> txtPlayer;
    IndexedArray<CheckBox*, 1, PlayerSlots> Check;
    IndexedArray<Shape*, 1, PlayerSlots> checkFrame; // Shape1 to Shape9
    PushButton* cmdOk;
    PushButton* cmdChange;

    // The row whose name box last took the focus; 0 for none. The idle look skips its box.
    Integer FocusedRow = 0;

    // The window's outer height in twips, title bar and borders included, as the load sets it.
    int outerHeight() const { return m_outerHeight; }

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_MouseMove() override;

    void txtPlayer_GotFocus(int i);
    void txtPlayer_LostFocus(int i);
    void txtPlayer_KeyPress(int i, int& keyAscii);
    void txtPlayer_MouseMove(int i);
    void Check_Click(int i);
    void cmdOk_Click();
    void cmdOk_MouseMove();
    void cmdChange_Click();
    // The idle look for every name box but the one of FocusedRow.
    void AllGris();

private:
    void createRow(int i);
    void connectHandlers();
    void placeButtons(int top);
    int tickedCount() const;

    int m_outerHeight = 0;
};
