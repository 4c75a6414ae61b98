#pragma once

#include "controls/form.h"

// The word dialog for play with friends: the setter types a phrase or draws one.
class frmWord1 : public Form {
    Q_OBJECT
public:
    explicit frmWord1(Program& program);
};
