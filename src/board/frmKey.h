// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/frame.h"
#include "controls/label.h"
#include "controls/shape.h"
#include "game_window.h"
#include "state/indexed_array.h"

class frmTrqMV;

inline constexpr int KeyCount = 37;
// Keys 1 to 27 are the letters "A" to "Z" with "Ñ"; 28 to 37 the digits.
inline constexpr int LetterKeys = 27;

// The on-screen keyboard beside the board: a key chooses the character of a guess with the
// mouse, "!" opens the answer strip. A key evaluates nothing itself; it hands its character
// to the board's OK. The board keeps the window up to date, shown or not, through its
// keyboard link, and only the keys of letters not yet tried can be clicked.
class frmKey : public GameWindow {
    Q_OBJECT
public:
    explicit frmKey(Program& program);

    Label* Label1;
    Frame* Frame1;
    IndexedArray<Label*, 1, KeyCount> cmd;
    Label* cmdAns;
    IndexedArray<Shape*, 1, KeyCount + 1> outline; // Shape1 to Shape38, the last one on "!"
    Shape* shpVisible;

    // What the board asks of the keyboard.
    // Greys the keys while the board's answer strip is open.
    void showOverlay(bool shown);
    // The keys are available while a game runs; otherwise "TECLADO NO DISPONIBLE" shows.
    void showKeyFrame(bool shown);
    void enableAnswerKey(bool enabled);
    // Every key shows but those of the letters among the tried characters.
    void showUntriedKeys(const QString& tried);
    // Opens beside the board as the active window; shown already, it comes to the front.
    void open();
    // The next typed key comes here, also from a minimised window; a window that is not shown
    // has nothing to take it with.
    void takeFocus();

    // Window events.
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

    void cmd_Click(int index);
    void cmd_MouseDown(int index);
    void cmd_MouseMove(int index);
    void cmdAns_Click();
    void cmdAns_MouseDown();
    void cmdAns_MouseMove();
    void Frame1_MouseMove();
    // Every key and "!" in its resting colour.
    void AllWhite();

private:
    void createKeys();
    void connectHandlers();
    // The character becomes the board's next guess, which the board's OK evaluates at once.
    void submit(const QString& character);
    frmTrqMV* board() const;
};
