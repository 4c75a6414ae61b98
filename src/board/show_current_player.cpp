/*
 * Carries the game state's changes to the windows: the current player's name and the player count
 * go to the board's labels, key refreshes to the keyboard. A CurrentPlayer outside 1 to
 * PlayerSlots leaves the old name showing.
 */
#include "board/frmTrqMV.h"
#include "program.h"

void basVariables::ShowCurrentPlayer()
{
    frmTrqMV* board = m_program.form<frmTrqMV>();
    if (CurrentPlayer >= 1 && CurrentPlayer <= PlayerSlots)
        board->lblPlayer->setCaption(PlayerName[CurrentPlayer]);
    const QString tip = PlayerCount == 1 ? QString(" Jugando solo ")
                                         : QString(" %1 Jugadores están jugando ").arg(PlayerCount);
    board->lblPlayer->setTip(tip);
    board->lblPlayer2->setTip(tip);
}

void basVariables::RefreshKeyboardKeys()
{
    m_program.keyboard().refreshKeys();
}
