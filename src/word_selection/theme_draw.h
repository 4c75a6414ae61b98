// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class GameWindow;
class Label;
class Program;
class TextBox;

// The theme chooser and the word draw of the word dialogs. The themes form the cycle "????",
// 1, 2, ..., 20, "????"; behind "????" every draw picks a theme of its own. The dialogs differ
// only in the theme that a hidden-theme draw of 0 stands for.
namespace ThemeDraw {

enum class ZeroStandsFor {
    Theme15,   // alone: theme 15 comes twice as often as the others, theme 20 never
    LastTheme, // with friends: every theme equally likely
};

// Shows the chosen theme in the theme label. Every call rewrites the settings file.
void showTheme(Program& program, Label& themeLabel);
// ">" and "<": the chosen theme moves one step along the cycle, for showTheme to show.
void stepForward(Program& program);
void stepBack(Program& program);
// Draws a word of the chosen theme into the phrase box and names the theme in the dialog's
// caption.
void drawWord(GameWindow& dialog, TextBox& phraseBox, const Label& themeLabel, ZeroStandsFor zero);

}
