// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display_platform.h"

#include <algorithm>
#include <cstring>

namespace {

bool namesPlatform(const char* argument)
{
    // Qt takes its options with one dash or two.
    return std::strcmp(argument, "-platform") == 0 || std::strcmp(argument, "--platform") == 0;
}

}  // namespace

std::vector<char*> argumentsWithDisplayPlatform(int argc, char* argv[], const QByteArray& platformVariable)
{
    std::vector<char*> arguments(argv, argv + argc);
    // The program's own name in argv[0] is not searched; with argc 0 the search range is empty.
    const bool userChose = !platformVariable.isEmpty()
                           || std::any_of(arguments.begin() + (argc > 0 ? 1 : 0), arguments.end(), namesPlatform);
    if (!userChose) {
        static char option[] = "-platform";
        static char x11ThenWayland[] = "xcb;wayland";
        arguments.insert(arguments.end(), {option, x11ThenWayland});
    }
    // The null counts in the vector's size, so main subtracts one: a lone program name gives four
    // entries and an argument count of three.
    arguments.push_back(nullptr);
    return arguments;
}
