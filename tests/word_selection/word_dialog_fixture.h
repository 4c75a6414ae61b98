#pragma once

#include "board/frmTrqMV.h"
#include "support/test_program.h"

#include <QTest>

#include <initializer_list>

// The random number for which a draw, the whole part of r x 40 / 2, gives n.
inline double drawOf(int n)
{
    return (n + 0.5) / 20.0;
}

// A fresh program with the board loaded and the nine default names seated, as "JUGAR"
// finds them.
struct WordDialogFixture : TestProgram {
    WordDialogFixture()
    {
        giveDefaultNames();
        seat(1, 1);
        board = program->form<frmTrqMV>();
    }

    // The count chosen at the menu and the player whose turn it is.
    void seat(int count, int current)
    {
        vars().ChosenPlayerCount = vars().PlayerCount = Integer(count);
        vars().PlayersBesidesSetter = Integer(count - 1);
        vars().CurrentPlayer = Integer(current);
    }

    // Presses "JUGAR" with the next random numbers scripted; the dialog it opened.
    template <class Dialog>
    Dialog* open(std::initializer_list<double> draws = {})
    {
        for (double r : draws)
            random->numbers.enqueue(r);
        board->cmdGame_Click();
        return program->loadedForm<Dialog>();
    }

    // The board back at "JUGAR" after a game, ready for the next one.
    void newGame()
    {
        board->cmdGame_Click();
    }

    frmTrqMV* board;
};
