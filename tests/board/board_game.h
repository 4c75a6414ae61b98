// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/frmTrqMV.h"
#include "support/test_program.h"
#include "word_selection/board_handover.h"

#include <QTest>

// A loaded board with players under their default names, on which games are handed over
// as the word dialogs hand them over, and played as a player plays them.
struct BoardGame {
    explicit BoardGame(int players = 1, TestProgram::Boxes boxes = TestProgram::Boxes::Fake)
        : test(boxes)
    {
        test.giveDefaultNames();
        seat(players, 1);
        board = test.program->form<frmTrqMV>();
    }

    // The count chosen at the menu and the player whose turn it is.
    void seat(int count, int current)
    {
        auto& vars = test.vars();
        vars.ChosenPlayerCount = vars.PlayerCount = Integer(count);
        vars.PlayersBesidesSetter = Integer(count - 1);
        vars.CurrentPlayer = Integer(current);
    }

    // Shows the board as the active window, so that focus and shortcuts work as for the player.
    bool showActive()
    {
        board->show();
        board->activateWindow();
        return QTest::qWaitForWindowActive(board);
    }

    // The word dialogs' hand-over of a phrase under the theme ThemeCaption, with the cells
    // laid out as the next tick of the layout timer lays them out.
    void handOver(const QString& phrase)
    {
        BoardHandover::startGame(*test.program, phrase);
        board->tmrWord_Timer();
    }

    // A character typed into the letter box and sent with OK.
    void guess(const QString& character)
    {
        board->txtLetter->setText(character);
        board->cmdOk_Click();
    }

    // A whole phrase typed into the answer strip and sent with OK, answering the question.
    void guessPhrase(const QString& text, bool sure = true)
    {
        board->cmdMore_Click();
        board->txtWord->setText(text);
        test.messages->answers.enqueue(sure);
        board->cmdOk_Click();
    }

    // The ticks that would come between two guesses of a player: the separators calm down
    // and the figure follows the strike boxes.
    void letTimePass()
    {
        if (board->tmrStrike->isEnabled())
            board->tmrStrike_Timer();
        if (board->tmrTrelquin->isEnabled())
            board->tmrTrelquin_Timer();
    }

    // Plays guesses in turn, with time passing before each: every character is guessed
    // through the letter box, and "=TEXT" risks TEXT as the whole phrase, answering Yes.
    void play(const QString& guesses)
    {
        const qsizetype phraseGuess = guesses.indexOf('=');
        for (QChar character : guesses.left(phraseGuess)) {
            letTimePass();
            guess(character);
        }
        if (phraseGuess >= 0) {
            letTimePass();
            guessPhrase(guesses.mid(phraseGuess + 1));
        }
    }

    // The strike boxes as the player sees them, "_" for a free box.
    QString strikes() const
    {
        QString boxes;
        for (int k = 1; k <= StrikeBoxes; ++k)
            boxes += board->lblStrike[k]->caption().isEmpty() ? QString("_") : board->lblStrike[k]->caption();
        return boxes;
    }

    // The phrase's cells as the player sees them: a revealed character, "_" for an underline
    // still hidden, a blank for a cell without underline.
    QString revealed() const
    {
        QString cells;
        for (int i = 1; i <= vars().PhraseLength; ++i) {
            if (Visible(board->lblLetter[i]))
                cells += board->lblLetter[i]->caption();
            else
                cells += Visible(board->lnLetter[i]) ? QChar('_') : QChar(' ');
        }
        return cells;
    }

    basVariables& vars() { return test.vars(); }
    const basVariables& vars() const { return test.program->vars; }

    TestProgram test;
    frmTrqMV* board;
};
