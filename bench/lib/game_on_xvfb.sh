# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts in bench/ and tools/ and by the package test: an X server of their
# own, and the clicks that take the game from its start to a running game on the board. Needs
# Xvfb and xdotool.
# Defines work (a temporary folder, removed at exit) and sets DISPLAY.

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done

work=$(mktemp -d)
started_pids=()
cleanup() {
    local pid
    for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it is ready. Its root window
# is black (-br), which tells a window's first paint from the bare screen.
Xvfb -displayfd 3 -br -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
started_pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")

# Moves the mouse to a place in twips of the client area of the window whose title matches;
# the client area lies at the bottom of the window, under its menu bar if it has one.
point_in() {
    local title=$1 x_twips=$2 y_twips=$3 client_height_twips=$4
    local window
    window=$(xdotool search --sync --onlyvisible --name "$title" | tail -n 1)
    sleep 0.3                                     # a window centres itself once it is shown
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + x_twips / 15)) $((Y + HEIGHT - client_height_twips / 15 + y_twips / 15))
}
click_in() {
    point_in "$@"
    xdotool click 1
    sleep 0.5
}

# Starts the game at $1 with the settings folder $2 (default: an empty one of its own), so
# that the player's options play no part, and waits for its menu. Sets game_pid.
start_game() {
    QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=${2:-$work/config} "$1" >/dev/null 2>&1 &
    game_pid=$!
    started_pids+=("$game_pid")
    sleep 2.5                                     # the splash fills its bar, then the menu shows
}

# Starts the game as start_game does and clicks through the menu ("1") and the word dialog
# ("JUGAR", "OK") into a game played alone. Sets game_pid.
start_game_on_board() {
    start_game "$@"
    click_in "^TRELQUIN MIRVANE$" 780 1140 2415   # the square "1"
    click_in "^TRELQUIN MIRVANE$" 10440 4710 5295 # "JUGAR"
    click_in "^Tema" 8340 1260 1575               # the word dialog's "OK"
    kill -0 "$game_pid" 2>/dev/null || { echo "the game ended during start-up" >&2; exit 1; }
}

# The CPU time a process has used so far, in clock ticks. Fields 14 and 15 of /proc/PID/stat
# are utime and stime; the name before them may hold blanks.
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
