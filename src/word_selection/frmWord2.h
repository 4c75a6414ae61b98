#pragma once

#include "controls/form.h"

// The word dialog for one player alone: a theme is chosen, the word drawn stays hidden.
class frmWord2 : public Form {
    Q_OBJECT
public:
    explicit frmWord2(Program& program);
};
