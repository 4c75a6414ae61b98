#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the board costs while it waits for the player: starts a built game on an X server of
# its own, clicks through the menu ("1") and the word dialog ("JUGAR", "OK") into a running
# game, leaves it there, then prints the CPU it used as a share of one core and its resident
# memory. It does so twice: once with every option off, and once with "Señalar pasos" and
# "Estado animado" on and the mouse resting over the board, where the status line moves every
# half second and the hover colours stay up. Needs Xvfb and xdotool.
#   bench/idle_board.sh [path to trelquin]    (default build/bin/trelquin; build it yourself first)
# Environment: IDLE_SECONDS (30), SETTLE_SECONDS (3, start-up left out of the measure),
# SCREENSHOT (a PNG path: what the screen showed at the end of each run, to check the game
# was running; the second run's picture gets "-options" before its ending).
set -euo pipefail

game=${1:-build/bin/trelquin}
idle_seconds=${IDLE_SECONDS:-30}
settle_seconds=${SETTLE_SECONDS:-3}

[ -x "$game" ] || { echo "no built game at $game" >&2; exit 2; }
source "$(dirname "$0")/lib/game_on_xvfb.sh"

# One run: a settings folder of its own, so that the player's options play no part, holding
# a settings file of the given lines (none: no file, every option off); the mouse rests
# where the last click left it, or over the player banner when asked.
#   measure NAME REST_OVER_BANNER(yes/no) SCREENSHOT [SETTINGS LINE...]
measure() {
    local name=$1 rest_over_banner=$2 screenshot=$3
    shift 3
    local config
    config=$(mktemp -d "$work/config.XXXX")
    if [ $# -gt 0 ]; then
        printf '%s\r\n' "$@" >"$config/Trelquin.txt"
    fi
    start_game_on_board "$game" "$config"
    if [ "$rest_over_banner" = yes ]; then
        point_in "^TRELQUIN MIRVANE$" 10600 500 5295
    fi
    sleep "$settle_seconds"

    local ticks_before start_ns ticks_after end_ns rss_kib
    ticks_before=$(cpu_ticks "$game_pid")
    start_ns=$(date +%s%N)
    sleep "$idle_seconds"
    ticks_after=$(cpu_ticks "$game_pid")
    end_ns=$(date +%s%N)
    rss_kib=$(resident_kib "$game_pid")
    if [ -n "$screenshot" ]; then
        import -window root "$screenshot"
    fi
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=

    awk -v name="$name" -v ticks=$((ticks_after - ticks_before)) -v hz="$(getconf CLK_TCK)" \
        -v ns=$((end_ns - start_ns)) -v rss="$rss_kib" 'BEGIN {
        wall = ns / 1e9
        printf "%s: idle for %.1f s\n", name, wall
        printf "%s: cpu: %.2f %% of one core (target < 0.3 %%)\n", name, 100 * ticks / hz / wall
        printf "%s: memory: %.1f MiB resident (target < 60 MiB)\n", name, rss / 1024
    }'
}

screenshot=${SCREENSHOT:-}
measure "options off" no "$screenshot"
# Lines 7 and 10 of the settings file switch on "Señalar pasos" and "Estado animado".
measure "steps and animated status on, mouse over the board" yes "${screenshot:+${screenshot%.png}-options.png}" \
    "" "" 0 0 0 0 1 0 0 1 0
