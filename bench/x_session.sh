# Sourced by the benchmarks: an X server of their own, the built game on it with a settings
# folder of its own (so that the player's options play no part), clicks placed in twips, and
# the game's resident memory. Needs Xvfb and xdotool; everything started ends with the script.
#   game        the built game to start (set before sourcing)
#   work        a scratch folder, also the settings folder: $work/Trelquin.txt
set -euo pipefail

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
start_x_server() {
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$(head -n 1 "$work/display")
}

# start_game [SETTINGS FOLDER]   (default $work)
start_game() {
    QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=${1:-$work} "$game" >/dev/null 2>&1 &
    game_pid=$!
}

# The newest visible window whose title matches, once there is one.
window_named() {
    xdotool search --sync --onlyvisible --name "$1" | tail -n 1
}

# Moves the mouse to a place in twips of the client area of the window whose title matches;
# the client area lies at the bottom of the window, under its menu bar if it has one.
point_in() {
    local title=$1 x_twips=$2 y_twips=$3 client_height_twips=$4
    local window X Y WIDTH HEIGHT SCREEN
    window=$(window_named "$title")
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + x_twips / 15)) $((Y + HEIGHT - client_height_twips / 15 + y_twips / 15))
}

# Clicks there, then gives the game CLICK_PAUSE seconds (0.5) to answer.
click_in() {
    point_in "$@"
    xdotool click 1
    sleep "${CLICK_PAUSE:-0.5}"
}

game_running() {
    kill -0 "$game_pid" 2>/dev/null
}

rss_kib() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status"
}

# Where the game's windows are clicked, in twips of their client areas.
menu_one() { click_in "^TRELQUIN MIRVANE$" 780 1140 2415; }      # the menu's square "1"
board_game_button() { click_in "^TRELQUIN MIRVANE$" 10440 4710 5295; } # "JUGAR", "NUEVO JUEGO"
word_dialog_ok() { click_in "^Tema" 8340 1260 1575; }                 # the word dialog's "OK"
