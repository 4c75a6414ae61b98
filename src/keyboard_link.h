#pragma once

class Program;

// What the board asks of the on-screen keyboard window: its grey overlay while the answer
// strip is open, its key frame while a game runs, its "!" key, its focus and its keys of tried
// letters. The keyboard window is not part of the game yet, so for now there is nothing here
// to act on.
class KeyboardLink {
public:
    explicit KeyboardLink(Program& program)
        : m_program(program)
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
    // The keyboard window closes when it is open; on the way back to the menu.
    void unloadWindow();

private:
    [[maybe_unused]] Program& m_program;
};
