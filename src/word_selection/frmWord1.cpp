#include "word_selection/frmWord1.h"

frmWord1::frmWord1(Program& program)
    : Form(program, "frmWord1", QSize(9135, 2175))
{
}
