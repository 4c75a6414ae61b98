#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a photo of a camera's size costs as the board's background: makes an 8000 x 6000 JPEG
# (a plasma, as busy as a photo), names it on line 1 of the settings file, starts a built game
# on an X server of its own and clicks the menu's "1", then prints the time from that click to
# the board on the screen and the game's resident memory with the board up; and the same
# without a background, to compare. Needs Xvfb, xdotool and ImageMagick's convert.
#   bench/large_picture.sh [path to trelquin]    (default build/bin/trelquin; build it yourself first)
# Environment: SCREENSHOT (a PNG path: the board with its background, to check it is shown).
set -euo pipefail

game=${1:-build/bin/trelquin}

[ -x "$game" ] || { echo "no built game at $game" >&2; exit 2; }
command -v convert >/dev/null || { echo "convert (ImageMagick) is needed" >&2; exit 2; }
source "$(dirname "$0")/lib/game_on_xvfb.sh"

board_width=$((12255 / 15)) # the board's client area, in pixels; no other window is as wide

board_shown() {
    local window WINDOW X Y WIDTH HEIGHT SCREEN
    for window in $(xdotool search --onlyvisible --name "^TRELQUIN MIRVANE$"); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [ "$WIDTH" -eq "$board_width" ] && return 0
    done
    return 1
}

# Sets board_ms, from the click on "1" to the board, and board_kib, resident with the board up,
# for the given line 1 of the settings file.
measure() {
    local config
    config=$(mktemp -d "$work/config.XXXX")
    printf '%s\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n' "$1" >"$config/Trelquin.txt"
    start_game "$game" "$config"
    point_in "^TRELQUIN MIRVANE$" 780 1140 2415   # the menu's square "1"
    local start_ns end_ns
    start_ns=$(date +%s%N)
    xdotool click 1
    until board_shown; do sleep 0.005; done
    end_ns=$(date +%s%N)
    sleep 1                                       # the board settles
    kill -0 "$game_pid" 2>/dev/null || { echo "the game ended at its start" >&2; exit 1; }
    board_ms=$(((end_ns - start_ns) / 1000000))
    board_kib=$(resident_kib "$game_pid")
    if [ -n "$1" ] && [ -n "${SCREENSHOT:-}" ]; then
        import -window root "$SCREENSHOT"
    fi
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
}

picture=$work/photo.jpg
convert -size 8000x6000 plasma:fractal -quality 90 "$picture"
measure "$picture"
with_ms=$board_ms with_kib=$board_kib
measure ""
without_ms=$board_ms without_kib=$board_kib

awk -v wm="$with_ms" -v wk="$with_kib" -v nm="$without_ms" -v nk="$without_kib" \
    -v bytes="$(stat -c %s "$picture")" 'BEGIN {
    printf "background: 8000 x 6000 JPEG, %.1f MB\n", bytes / 1e6
    printf "time to the board: %d ms (%d ms without a background)\n", wm, nm
    printf "memory with the board up: %.1f MiB resident (%.1f MiB without a background)\n", wk / 1024, nk / 1024
}'
