// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_selection/frmWord1.h"

#include "board/frmTrqMV.h"
#include "board/phrase_rules.h"
#include "program.h"
#include "word_selection/board_handover.h"

void frmWord1::cmdOk_Click()
{
    handOver();
}

bool frmWord1::handOver()
{
    Program& game = program();
    auto& vars = game.vars;
    // The box shows the phrase in capitals from here on, also when it is refused.
    txtWord->setText(upperCased(txtWord->text()));
    const QString phrase = txtWord->text();
    if (!PhraseRules::consistsOfAllowedCharacters(phrase)) {
        game.messages().warning(this, PhraseRules::AccentWarning);
        return false;
    }

    // The setter is named before the rotation moves him.
    const QString setter = vars.PlayerName[vars.CurrentPlayer];
    if (!Check2->value()) {
        vars.MoveSetterLast();
        vars.PlayerCount = vars.PlayersBesidesSetter;
        if (vars.CurrentPlayer > vars.PlayerCount)
            vars.CurrentPlayer = 1;
        game.form<frmTrqMV>()->showCurrentPlayer();
    }

    vars.ThemeCaption = themeOfGame(setter);
    BoardHandover::startGame(game, phrase);
    // Only drawn themes can repeat: a typed phrase's theme neither counts nor breaks a run.
    if (vars.RandomWord)
        BoardHandover::noteDrawnTheme(game);

    frmTrqMV* board = game.form<frmTrqMV>();
    unload();
    board->focusLetterBox();
    return true;
}

QString frmWord1::themeOfGame(const QString& setter) const
{
    const auto& vars = program().vars;
    QString theme = vars.ThemeCaption;
    // A theme in the box wins in either mode; "(Ninguno)" keeps a drawn theme but clears a
    // typed phrase's.
    if (txtTheme->text() != NoTheme)
        theme = txtTheme->text();
    else if (!vars.RandomWord)
        theme.clear();
    return theme.isEmpty() ? "Frase de " + setter : theme;
}
