// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/fonts.h"

#include <cmath>

namespace Fonts {

void installSubstitutes()
{
    QFont::insertSubstitution(ArialRounded, "Quicksand");
    QFont::insertSubstitution(Calibri, "Carlito");
    QFont::insertSubstitution(ComicSans, "Comic Neue");
}

QFont font(const char* family, double points, Style style)
{
    QFont f(family);
    f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    // The rounded face is a bold face by design; its stand-in needs the weight asked for.
    f.setBold(style.bold || qstrcmp(family, ArialRounded) == 0);
    f.setItalic(style.italic);
    return f;
}

}
