#!/usr/bin/env bash
# What the board costs while it waits for the player: starts a built game on an X server of
# its own, clicks through the menu ("1") and the word dialog ("JUGAR", "OK") into a running
# game, leaves it there, then prints the CPU it used as a share of one core and its resident
# memory. Needs Xvfb and xdotool.
#   bench/idle_board.sh [path to trelquin]    (default build/trelquin; build it yourself first)
# Environment: IDLE_SECONDS (30), SETTLE_SECONDS (3, start-up left out of the measure),
# SCREENSHOT (a PNG path: what the screen showed at the end, to check the game was running).
set -euo pipefail

game=${1:-build/trelquin}
idle_seconds=${IDLE_SECONDS:-30}
settle_seconds=${SETTLE_SECONDS:-3}

[ -x "$game" ] || { echo "no built game at $game" >&2; exit 2; }
source "$(dirname "$0")/lib/game_on_xvfb.sh"

start_game_on_board "$game"
sleep "$settle_seconds"

ticks_before=$(cpu_ticks "$game_pid")
start_ns=$(date +%s%N)
sleep "$idle_seconds"
ticks_after=$(cpu_ticks "$game_pid")
end_ns=$(date +%s%N)
rss_kib=$(resident_kib "$game_pid")
[ -n "${SCREENSHOT:-}" ] && import -window root "$SCREENSHOT"

awk -v ticks=$((ticks_after - ticks_before)) -v hz="$(getconf CLK_TCK)" \
    -v ns=$((end_ns - start_ns)) -v rss="$rss_kib" 'BEGIN {
    wall = ns / 1e9
    printf "idle for %.1f s\n", wall
    printf "cpu: %.2f %% of one core (target < 0.5 %%)\n", 100 * ticks / hz / wall
    printf "memory: %.1f MiB resident (target < 60 MiB)\n", rss / 1024
}'
