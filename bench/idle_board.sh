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
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")

# A settings folder of its own, so that the player's options play no part.
QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$work "$game" >/dev/null 2>&1 &
game_pid=$!
# Clicks at a place in twips of the client area of the window whose title matches; the
# client area lies at the bottom of the window, under its menu bar if it has one.
click_in() {
    local title=$1 x_twips=$2 y_twips=$3 client_height_twips=$4
    local window
    window=$(xdotool search --sync --onlyvisible --name "$title" | tail -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + x_twips / 15)) $((Y + HEIGHT - client_height_twips / 15 + y_twips / 15)) click 1
    sleep 0.5
}
sleep 2.5                                     # the splash fills its bar, then the menu shows
click_in "^TRELQUIN MIRVANE$" 780 1140 2415   # the square "1"
click_in "^TRELQUIN MIRVANE$" 10440 4710 5295 # "JUGAR"
click_in "^Tema" 8340 1260 1575               # the word dialog's "OK"
sleep "$settle_seconds"
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended during start-up" >&2; exit 1; }

ticks_per_second=$(getconf CLK_TCK)
# Fields 14 and 15 of /proc/PID/stat are utime and stime; the name before them may hold blanks.
cpu_ticks() { sed 's/^.*) //' "/proc/$game_pid/stat" | awk '{ print $12 + $13 }'; }
now_ns() { date +%s%N; }

ticks_before=$(cpu_ticks)
start_ns=$(now_ns)
sleep "$idle_seconds"
ticks_after=$(cpu_ticks)
end_ns=$(now_ns)
rss_kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status")
[ -n "${SCREENSHOT:-}" ] && import -window root "$SCREENSHOT"

awk -v ticks=$((ticks_after - ticks_before)) -v hz="$ticks_per_second" \
    -v ns=$((end_ns - start_ns)) -v rss="$rss_kib" 'BEGIN {
    wall = ns / 1e9
    printf "idle for %.1f s\n", wall
    printf "cpu: %.2f %% of one core (target < 0.5 %%)\n", 100 * ticks / hz / wall
    printf "memory: %.1f MiB resident (target < 60 MiB)\n", rss / 1024
}'
