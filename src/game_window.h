// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/form.h"

class Program;

// A window of this game: a form that belongs to the program, which creates it hidden on its
// first touch, runs its Load, and forgets it at its unload so that the next touch loads a
// fresh one.
class GameWindow : public Form {
    Q_OBJECT
public:
    GameWindow(Program& program, const QString& name, QSize clientTwips)
        : Form(name, clientTwips)
        , m_program(program)
    {
    }

    Program& program() const { return m_program; }

private:
    Program& m_program;
};
