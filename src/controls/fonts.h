// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The three typefaces the game was drawn with; installSubstitutes() maps them onto free fonts.
namespace Fonts {
inline constexpr auto ArialRounded = "Arial Rounded MT Bold";
inline constexpr auto Calibri = "Calibri";
inline constexpr auto ComicSans = "Comic Sans MS";

void installSubstitutes();

struct Style {
    bool bold = false;
    bool italic = false;
};

// A font of the given family and size in points, fixed in pixels so that layouts do not
// depend on the screen's resolution.
QFont font(const char* family, double points, Style style = {});
// The rounded face, which most of the game's texts wear.
inline QFont rounded(double points, Style style = {}) { return font(ArialRounded, points, style); }
}
