// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_selection/board_handover.h"

#include "board/frmTrqMV.h"
#include "program.h"

#include <QApplication>

namespace BoardHandover {

void startGame(Program& program, const QString& phrase)
{
    auto& vars = program.vars;
    const auto blanks = phrase.count(u' ');
    vars.PhraseLength = Integer(phrase.size());
    vars.Phrase = phrase;
    // "CASA ROJA" has 9 characters and one blank, which leaves 8 letters to find.
    vars.LettersToFind = Integer(vars.PhraseLength - blanks);
    program.form<frmTrqMV>()->startGame();
}

void noteDrawnTheme(Program& program)
{
    auto& vars = program.vars;
    vars.LastTheme = vars.ThemeCaption;
    // With themes A, A the first call stores A as PreviousTheme and the second finds it equal. A,
    // B, A never matches, since each change replaces the stored theme.
    if (vars.LastTheme == vars.PreviousTheme)
        vars.AutoWord = true;
    else
        vars.PreviousTheme = vars.LastTheme;
}

bool automaticPressAllowed()
{
    return QApplication::activeModalWidget() == nullptr;
}

}
