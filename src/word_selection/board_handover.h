// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Program;
class QString;

// What both word dialogs do when they hand a game to the board, and when they close.
namespace BoardHandover {

// The game of the phrase starts on the board, under the theme ThemeCaption holds. The phrase
// goes with its length and the letters to find (every character but the blanks).
void startGame(Program& program, const QString& phrase);
// Two drawn games in a row on the same theme switch the automatic word on, without the
// option menu's check mark.
void noteDrawnTheme(Program& program);
// An automatic OK waits while a message box is open: the timers tick on inside it, and an OK
// there would hand over a game from the middle of a step, or stack one box on another.
bool automaticPressAllowed();

}
