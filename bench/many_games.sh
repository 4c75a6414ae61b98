#!/usr/bin/env bash
# What a game costs in memory that the next one does not reuse: starts a built game on an X
# server of its own and plays game after game through real clicks and keys, each one lost at
# once by a wrong whole-phrase guess ("JUGAR", the word dialog confirming its word itself as
# "Palabra automática" makes it, "!" and a "Q" in the letter box, "OK", "Sí", then "NUEVO
# JUEGO"), and prints the resident memory after the first game and after the last. Needs Xvfb
# and xdotool.
#   bench/many_games.sh [path to trelquin]    (default build/trelquin; build it yourself first)
# Environment: GAMES (100), CLICK_PAUSE (0.25 s after each click), SCREENSHOT (a PNG path:
# what the screen showed at the end, to check the games were played).
set -euo pipefail

game=${1:-build/trelquin}
games=${GAMES:-100}
export CLICK_PAUSE=${CLICK_PAUSE:-0.25}
source "$(dirname "$0")/x_session.sh"

letter_box() { click_in "^TRELQUIN MIRVANE$" 590 480 5295; }
board_ok() { click_in "^TRELQUIN MIRVANE$" 2277 487 5295; }

# The question box wears the program's title too: the visible window of that title that is
# not the board, once there is one.
question_box() {
    local window
    while :; do
        for window in $(xdotool search --onlyvisible --name "^TRELQUIN MIRVANE$"); do
            [ "$window" != "$board" ] && { echo "$window"; return; }
        done
        sleep 0.05
    done
}

# "JUGAR" opens the word dialog, which confirms its word itself 300 ms later: waits until it
# came and went.
start_next_game() {
    CLICK_PAUSE=0 board_game_button
    local seen=
    for _ in $(seq 60); do
        if xdotool search --onlyvisible --name "^Tema" >/dev/null; then
            seen=yes
        elif [ -n "$seen" ]; then
            break
        fi
        sleep 0.05
    done
}

play_one_game() {
    start_next_game
    letter_box
    xdotool type '!q'                         # "!" opens the answer box, where the "Q" goes
    sleep "$CLICK_PAUSE"                      # the permission timer enables OK
    board_ok
    xdotool windowfocus --sync "$(question_box)" key Return # "Sí" to "¿Está seguro?"
    sleep 0.5                                 # the gallows timer shows the death
    board_game_button                         # "NUEVO JUEGO" clears the board
    sleep 0.5                                 # so that the next click is no double click
}

# Only "Palabra automática" (line 9) is on.
printf '\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n' >"$work/Trelquin.txt"
start_x_server
start_game
sleep 2.5                                     # the splash fills its bar, then the menu shows
menu_one
board=$(window_named "^TRELQUIN MIRVANE$")
start_s=$(date +%s)
play_one_game
after_first=$(rss_kib)
for _ in $(seq 2 "$games"); do
    play_one_game
done
game_running || { echo "the game ended while playing" >&2; exit 1; }
after_last=$(rss_kib)
end_s=$(date +%s)
[ -n "${SCREENSHOT:-}" ] && import -window root "$SCREENSHOT"

awk -v games="$games" -v first="$after_first" -v last="$after_last" -v s=$((end_s - start_s)) 'BEGIN {
    printf "%d games in %d s\n", games, s
    printf "memory after the first game: %.1f MiB resident\n", first / 1024
    printf "memory after game %d: %.1f MiB resident\n", games, last / 1024
    printf "growth: %.1f MiB (target: within 2 MiB)\n", (last - first) / 1024
}'
