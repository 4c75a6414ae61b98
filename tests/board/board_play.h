#pragma once

#include "board/board_game.h"

#include <QTest>

// Shows the board, active so that focus moves take effect.
inline frmTrqMV* showBoard(TestProgram& test)
{
    frmTrqMV* board = test.program->form<frmTrqMV>();
    board->show();
    if (!QTest::qWaitForWindowActive(board))
        qFatal("the board never became the active window");
    return board;
}

inline frmTrqMV* startGame(TestProgram& test, const QString& phrase)
{
    frmTrqMV* board = showBoard(test);
    handOver(test, board, phrase);
    return board;
}

// The ticks that would come between two guesses of a player.
inline void letTimePass(frmTrqMV* board)
{
    if (board->tmrStrike->isEnabled())
        board->tmrStrike_Timer();
    if (board->tmrTrelquin->isEnabled())
        board->tmrTrelquin_Timer();
}

// Plays guesses in turn: each character is tried through the letter box and OK, and
// "=TEXT" risks TEXT as the whole phrase (the question is answered Yes).
inline void play(frmTrqMV* board, const QString& guesses)
{
    const qsizetype phraseGuess = guesses.indexOf('=');
    for (QChar letter : guesses.left(phraseGuess)) {
        letTimePass(board);
        board->txtLetter->setText(letter);
        board->cmdOk_Click();
    }
    if (phraseGuess >= 0) {
        letTimePass(board);
        board->cmdMore_Click();
        board->txtWord->setText(guesses.mid(phraseGuess + 1));
        board->cmdOk_Click();
    }
}
