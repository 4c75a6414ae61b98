#pragma once

#include "board/frmTrqMV.h"
#include "support/test_program.h"

#include <QTest>

// Hands the board a phrase as a word dialog's OK does: the phrase in the shared variables,
// the inputs enabled, and the cells laid out as the next tick of the layout timer would.
inline void handOver(TestProgram& test, frmTrqMV* board, const QString& phrase)
{
    auto& vars = test.vars();
    vars.Phrase = phrase;
    vars.PhraseLength = Integer(phrase.size());
    vars.LettersToFind = Integer(phrase.size() - phrase.count(' '));
    board->cmdGame->setText("NUEVO JUEGO");
    board->lblGame->setCaption("JUGANDO...");
    board->txtLetter->setEnabled(true);
    board->cmdMore->setEnabled(true);
    board->mnuMenuNew->setEnabled(true);
    vars.Paso = PasoLetra;
    board->tmrWord_Timer();
}

// Shows the board, active so that focus moves take effect.
inline bool showActive(frmTrqMV* board)
{
    board->show();
    board->activateWindow();
    return QTest::qWaitForWindowActive(board);
}

inline frmTrqMV* showBoard(TestProgram& test)
{
    frmTrqMV* board = test.program->form<frmTrqMV>();
    if (!showActive(board))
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

// A loaded board with players and, on request, a game handed over as the word dialogs hand
// it over: the phrase in the shared variables, the inputs enabled, the cells laid out.
struct BoardGame {
    explicit BoardGame(int players = 1)
    {
        auto& vars = test.vars();
        for (int i = 1; i <= PlayerSlots; ++i)
            vars.PlayerName[i] = QString("Jugador %1").arg(i);
        vars.ChosenPlayerCount = Integer(players);
        vars.PlayerCount = Integer(players);
        vars.CurrentPlayer = 1;
        board = test.program->form<frmTrqMV>();
    }

    // Shows the board as the active window, so that focus and shortcuts work as for the player.
    bool showActive() { return ::showActive(board); }

    void handOver(const QString& phrase) { ::handOver(test, board, phrase); }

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
        for (int i = 1; i <= test.program->vars.PhraseLength; ++i) {
            if (Visible(board->lblLetter[i]))
                cells += board->lblLetter[i]->caption();
            else
                cells += Visible(board->lnLetter[i]) ? QChar('_') : QChar(' ');
        }
        return cells;
    }

    TestProgram test;
    frmTrqMV* board;
};
