#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian machine for the game, builds it, and either starts it or runs every test.
#   ./game.sh play   install what is missing, build the game alone, start it
#   ./game.sh test   install what is missing, build, run every test; then again in a build with
#                    assertions, AddressSanitizer and UndefinedBehaviorSanitizer, where any
#                    report fails the test that shows it; then build the fuzz targets with clang
#                    and run each over its seeds and on inputs of its own
set -euo pipefail
cd "$(dirname "$0")"

# dpkg-dev gives the build Debian's hardening flags, and with file the package's dependencies.
packages=(cmake make g++ qt6-base-dev libpulse-dev qt6-translations-l10n libgl-dev
          fonts-quicksand fonts-crosextra-carlito fonts-comic-neue xdg-utils dpkg-dev file)
# The tests also judge the installed menu entry and metadata with the desktop's own validators
# and the package with lintian, play the windows that need a window manager on a desktop of
# their own, with real input, start the installed game on an X server of its own, start the
# game in a Wayland session, and play sounds on a sound server of their own. The fuzz targets
# need clang and its libFuzzer runtime, which clang only recommends.
test_packages=(desktop-file-utils appstream lintian xvfb openbox xdotool libxcb1-dev weston qt6-wayland
               pulseaudio clang libclang-rt-14-dev)

install_missing_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET CMAKE-OPTIONS...   (the target "all" is everything)
build() {
    local folder=$1 target=$2
    shift 2
    cmake -S . -B "$folder" "$@"
    cmake --build "$folder" --parallel "$(nproc)" --target "$target"
}

run_tests() {
    (cd "$1" && ctest --output-on-failure --parallel "$(nproc)")
}

case "${1:-}" in
    play)
        install_missing_packages "${packages[@]}"
        build build trelquin -DCMAKE_BUILD_TYPE=Release
        exec build/bin/trelquin ;;
    test)
        install_missing_packages "${packages[@]}" "${test_packages[@]}"
        build build all -DCMAKE_BUILD_TYPE=Release
        run_tests build
        build build-sanitize all -DCMAKE_BUILD_TYPE=Debug -DTRELQUIN_SANITIZE=ON
        run_tests build-sanitize
        build build-fuzz all -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DTRELQUIN_FUZZ=ON
        run_tests build-fuzz ;;
    *)
        echo "usage: $0 play|test" >&2
        exit 2 ;;
esac
