// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/keyboard_link.h"

#include "board/frmKey.h"
#include "board/frmTrqMV.h"
#include "program.h"

frmKey* KeyboardLink::window()
{
    Program& program = m_board.program();
    // An unloaded board, or one that another has replaced, is not the loaded one, so its requests
    // end here without loading a keyboard.
    if (program.loadedForm<frmTrqMV>() != &m_board)
        return nullptr;
    return program.form<frmKey>();
}

void KeyboardLink::showOverlay(bool shown)
{
    if (frmKey* keys = window())
        keys->showOverlay(shown);
}

void KeyboardLink::showKeyFrame(bool shown)
{
    if (frmKey* keys = window())
        keys->showKeyFrame(shown);
}

void KeyboardLink::hideKeys()
{
    showOverlay(false);
    showKeyFrame(false);
}

void KeyboardLink::enableAnswerKey(bool enabled)
{
    if (frmKey* keys = window())
        keys->enableAnswerKey(enabled);
}

void KeyboardLink::takeFocus()
{
    if (frmKey* keys = window())
        keys->takeFocus();
}

void KeyboardLink::RefreshKeyboardKeys()
{
    // The whole set of tried characters is passed each time, so a window loaded by this very call
    // is up to date too.
    if (frmKey* keys = window())
        keys->showUntriedKeys(m_board.triedCharacters());
}

void KeyboardLink::showWindow()
{
    if (frmKey* keys = window())
        keys->open();
}

void KeyboardLink::unloadWindow()
{
    // Asks loadedForm directly, not window(), so the keyboard can still be unloaded after the
    // board has gone.
    if (frmKey* keys = m_board.program().loadedForm<frmKey>())
        keys->unload();
}
