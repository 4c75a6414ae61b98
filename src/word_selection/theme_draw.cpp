// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_selection/theme_draw.h"

#include "controls/label.h"
#include "controls/textbox.h"
#include "game_window.h"
#include "program.h"

namespace ThemeDraw {
namespace {

constexpr auto HiddenThemeCaption = "????";
constexpr int ThemeOfZeroAlone = 15;

// The whole part of r x factor / 2 for the program's next random number r. One generator,
// seeded once, keeps the theme draw and the word draw that follows it independent.
Integer drawBelow(Program& program, int factor)
{
    return Integer(program.random().next() * factor / 2);
}

}

void showTheme(Program& program, Label& themeLabel)
{
    auto& vars = program.vars;
    auto& words = program.words;
    // The settings file is written here, before a hidden theme's index goes back to 0, so it
    // keeps the theme of the last hidden draw.
    words.LoadThemeNames();
    if (vars.HiddenTheme)
        vars.ThemeIndex = 0;
    if (vars.ThemeIndex == 0) {
        themeLabel.setCaption(HiddenThemeCaption);
        vars.HiddenTheme = true;
    } else if (vars.ThemeIndex >= 1 && vars.ThemeIndex <= ThemeSlots) {
        themeLabel.setCaption(words.ThemeName[vars.ThemeIndex]);
    }
}

void stepForward(Program& program)
{
    auto& vars = program.vars;
    if (vars.HiddenTheme) {
        vars.ThemeIndex = 1;
        vars.HiddenTheme = false;
        return;
    }
    vars.ThemeIndex = Integer(vars.ThemeIndex + 1);
    if (vars.ThemeIndex == program.words.ThemeCount + 1)
        vars.ThemeIndex = 0;
}

void stepBack(Program& program)
{
    auto& vars = program.vars;
    if (vars.HiddenTheme) {
        vars.HiddenTheme = false;
        vars.ThemeIndex = program.words.ThemeCount;
        return;
    }
    vars.ThemeIndex = Integer(vars.ThemeIndex - 1);
    if (vars.ThemeIndex == -1)
        vars.ThemeIndex = program.words.ThemeCount;
}

void drawWord(GameWindow& dialog, TextBox& phraseBox, const Label& themeLabel, ZeroStandsFor zero)
{
    Program& program = dialog.program();
    auto& vars = program.vars;
    auto& words = program.words;
    words.SetWordLimits();
    if (vars.HiddenTheme) {
        vars.ThemeIndex = drawBelow(program, words.ThemeDrawFactor);
        if (vars.ThemeIndex == 0)
            vars.ThemeIndex = zero == ZeroStandsFor::Theme15 ? Integer(ThemeOfZeroAlone) : words.ThemeCount;
    }
    vars.WordIndex = drawBelow(program, words.WordDrawFactor);
    words.LoadThemeWords();
    phraseBox.setText(words.ThemeWord[vars.WordIndex + 1]);
    // The label still shows the chosen theme: "????" keeps secret which theme the word is from.
    vars.ThemeCaption = themeLabel.caption();
    dialog.setWindowTitle("Tema: " + vars.ThemeCaption);
}

}
