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
source "$(dirname "$0")/x_session.sh"

start_x_server
start_game
sleep 2.5                                     # the splash fills its bar, then the menu shows
menu_one
board_game_button
word_dialog_ok
sleep "$settle_seconds"
game_running || { echo "the game ended during start-up" >&2; exit 1; }

ticks_per_second=$(getconf CLK_TCK)
# Fields 14 and 15 of /proc/PID/stat are utime and stime; the name before them may hold blanks.
cpu_ticks() { sed 's/^.*) //' "/proc/$game_pid/stat" | awk '{ print $12 + $13 }'; }
now_ns() { date +%s%N; }

ticks_before=$(cpu_ticks)
start_ns=$(now_ns)
sleep "$idle_seconds"
ticks_after=$(cpu_ticks)
end_ns=$(now_ns)
rss=$(rss_kib)
[ -n "${SCREENSHOT:-}" ] && import -window root "$SCREENSHOT"

awk -v ticks=$((ticks_after - ticks_before)) -v hz="$ticks_per_second" \
    -v ns=$((end_ns - start_ns)) -v rss="$rss" 'BEGIN {
    wall = ns / 1e9
    printf "idle for %.1f s\n", wall
    printf "cpu: %.2f %% of one core (target < 0.5 %%)\n", 100 * ticks / hz / wall
    printf "memory: %.1f MiB resident (target < 60 MiB)\n", rss / 1024
}'
