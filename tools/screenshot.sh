#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshot the software-centre metadata shows: starts a built game on an X server of its
# own, plays a few letters of a game played alone and grabs the board window. Needs Xvfb,
# xdotool and ImageMagick.
#   tools/screenshot.sh [path to trelquin] [output PNG]
#   (defaults build/bin/trelquin and desktop/screenshots/board.png; publish the PNG on the site)
set -euo pipefail

game=$(realpath "${1:-build/bin/trelquin}")
out=$(realpath -m "${2:-$(dirname "$0")/../desktop/screenshots/board.png}")
[ -x "$game" ] || { echo "no built game at $game" >&2; exit 2; }
command -v import >/dev/null || { echo "ImageMagick's import is needed" >&2; exit 2; }
source "$(dirname "$0")/../bench/lib/game_on_xvfb.sh"

start_game_on_board "$game"
board=$(xdotool search --sync --onlyvisible --name "^TRELQUIN MIRVANE$" | tail -n 1)
# Into the letter box (the X server sends the keys to the window under the pointer), vowels
# first, as a player would.
click_in "^TRELQUIN MIRVANE$" 570 495 5295
for letter in a e o i s r n; do
    xdotool type "$letter"
    sleep 0.3                                     # OK takes a typed letter at its next tick
    xdotool key Return
    sleep 0.3
done
sleep 1
mkdir -p "$(dirname "$out")"
import -window "$board" -strip "$out"
echo "wrote $out"
