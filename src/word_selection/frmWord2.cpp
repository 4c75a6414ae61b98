#include "word_selection/frmWord2.h"

frmWord2::frmWord2(Program& program)
    : Form(program, "frmWord2", QSize(9015, 1575))
{
}
