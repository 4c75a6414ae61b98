#!/usr/bin/env bash
# What the board costs while it waits for the player: starts a built game on an X server of
# its own, clicks through the menu ("1") and the word dialog ("JUGAR", "OK") into a running
# game, leaves it there, then prints the CPU it used as a share of one core and its resident
# memory. It does so twice: once with every option off, and once with "Señalar pasos" and
# "Estado animado" on and the mouse resting over the board, where the status line moves every
# half second and the hover colours stay up. Needs Xvfb and xdotool.
#   bench/idle_board.sh [path to trelquin]    (default build/trelquin; build it yourself first)
# Environment: IDLE_SECONDS (30), SETTLE_SECONDS (3, start-up left out of the measure),
# SCREENSHOT (a PNG path: what the screen showed at the end of each run, to check the game
# was running; the second run's picture gets "-options" before its ending).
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

# Clicks at a place in twips of the client area of the window whose title matches; the
# client area lies at the bottom of the window, under its menu bar if it has one.
point_in() {
    local title=$1 x_twips=$2 y_twips=$3 client_height_twips=$4
    local window
    window=$(xdotool search --sync --onlyvisible --name "$title" | tail -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + x_twips / 15)) $((Y + HEIGHT - client_height_twips / 15 + y_twips / 15))
}
click_in() {
    point_in "$@"
    xdotool click 1
    sleep 0.5
}

ticks_per_second=$(getconf CLK_TCK)
# Fields 14 and 15 of /proc/PID/stat are utime and stime; the name before them may hold blanks.
cpu_ticks() { sed 's/^.*) //' "/proc/$game_pid/stat" | awk '{ print $12 + $13 }'; }
now_ns() { date +%s%N; }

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
    QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$config "$game" >/dev/null 2>&1 &
    game_pid=$!
    sleep 2.5                                     # the splash fills its bar, then the menu shows
    click_in "^TRELQUIN MIRVANE$" 780 1140 2415   # the square "1"
    click_in "^TRELQUIN MIRVANE$" 10440 4710 5295 # "JUGAR"
    click_in "^Tema" 8340 1260 1575               # the word dialog's "OK"
    if [ "$rest_over_banner" = yes ]; then
        point_in "^TRELQUIN MIRVANE$" 10600 500 5295
    fi
    sleep "$settle_seconds"
    kill -0 "$game_pid" 2>/dev/null || { echo "the game ended during start-up" >&2; exit 1; }

    local ticks_before start_ns ticks_after end_ns rss_kib
    ticks_before=$(cpu_ticks)
    start_ns=$(now_ns)
    sleep "$idle_seconds"
    ticks_after=$(cpu_ticks)
    end_ns=$(now_ns)
    rss_kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status")
    if [ -n "$screenshot" ]; then
        import -window root "$screenshot"
    fi
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=

    awk -v name="$name" -v ticks=$((ticks_after - ticks_before)) -v hz="$ticks_per_second" \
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
