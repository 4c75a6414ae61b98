#!/usr/bin/env bash
# Sets up a Debian machine for the game, builds it, and either starts it or runs every test.
#   ./game.sh play   install what is missing, build, start the game
#   ./game.sh test   install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake make g++ qt6-base-dev qt6-multimedia-dev qt6-translations-l10n libgl-dev
          fonts-quicksand fonts-crosextra-carlito fonts-comic-neue xdg-utils)

install_missing_packages() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
    cmake --build build --parallel "$(nproc)"
}

case "${1:-}" in
    play)
        install_missing_packages
        build
        exec build/trelquin ;;
    test)
        install_missing_packages
        build
        cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" ;;
    *)
        echo "usage: $0 play|test" >&2
        exit 2 ;;
esac
