// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class frmKey;
class frmTrqMV;

// What the board asks of the on-screen keyboard window: its grey overlay while the answer
// strip is open, its key frame while a game runs, its "!" key, its focus and its keys of tried
// letters; and what the board's menu does with the window. A touch loads the window, hidden,
// when it is not loaded, so it is up to date whenever it shows, also after its close box.
class KeyboardLink {
public:
    explicit KeyboardLink(frmTrqMV& board)
        : m_board(board)
    {
    }

    void showOverlay(bool shown);
    void showKeyFrame(bool shown);
    // No game to play on: neither the overlay nor the key frame shows.
    void hideKeys();
    void enableAnswerKey(bool enabled);
    void takeFocus();
    // Shows every key but those of the characters already tried.
    void RefreshKeyboardKeys();
    // Opens the window at its place as the active window.
    void showWindow();
    // Returning to the menu: the window goes, without loading it first when it is not loaded.
    void unloadWindow();

private:
    // The window, loaded on this touch when needed; none once the board is unloaded, since the
    // keyboard serves the board and nothing may load it behind the player-count menu.
    frmKey* window();

    frmTrqMV& m_board;
};
