// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board_game.h"

#include <QTest>

#include <initializer_list>

// The random number for which a draw, the whole part of r x 40 / 2, gives n.
inline double drawOf(int n)
{
    return (n + 0.5) / 20.0;
}

// The board at "JUGAR", with the nine default names seated, from which the word dialogs open.
struct WordDialogFixture : BoardGame {
    // Presses "JUGAR" with the next random numbers scripted; the dialog it opened.
    template <class Dialog>
    Dialog* open(std::initializer_list<double> draws = {})
    {
        for (double r : draws)
            test.random->numbers.enqueue(r);
        board->cmdGame_Click();
        return test.program->loadedForm<Dialog>();
    }

    // The board back at "JUGAR" after a game, ready for the next one.
    void newGame()
    {
        board->cmdGame_Click();
    }
};
