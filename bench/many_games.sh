#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a game costs in memory that the next one does not reuse: starts a built game on an X
# server of its own and plays game after game through real clicks and keys, each one lost at
# once by a wrong whole-phrase guess ("JUGAR", the word dialog confirming its word itself as
# "Palabra automática" makes it, "!" and a "Q" in the letter box, "OK", "Sí", then "NUEVO
# JUEGO"), and prints the resident memory after the first game and after the last. Needs Xvfb
# and xdotool.
#   bench/many_games.sh [path to trelquin]    (default build/bin/trelquin; build it yourself first)
# Environment: GAMES (100), SCREENSHOT (a PNG path: what the screen showed at the end, to
# check the games were played).
set -euo pipefail

game=${1:-build/bin/trelquin}
games=${GAMES:-100}

[ -x "$game" ] || { echo "no built game at $game" >&2; exit 2; }
source "$(dirname "$0")/lib/game_on_xvfb.sh"

board_click() { click_in "^TRELQUIN MIRVANE$" "$@" 5295; }

# "JUGAR" opens the word dialog, which confirms its word itself 300 ms later: clicks without
# the pause after it, and waits until the dialog came and went. (A search that meets a window
# as it goes complains about it; the polls below expect windows to go.)
start_next_game() {
    point_in "^TRELQUIN MIRVANE$" 10440 4710 5295
    xdotool click 1
    local seen=
    for _ in $(seq 60); do
        if xdotool search --onlyvisible --name "^Tema" >/dev/null 2>&1; then
            seen=yes
        elif [ -n "$seen" ]; then
            break
        fi
        sleep 0.05
    done
}

# The question box wears the program's title too: the visible window of that title that is
# not the board, once there is one.
question_box() {
    local window
    while :; do
        for window in $(xdotool search --onlyvisible --name "^TRELQUIN MIRVANE$" 2>/dev/null); do
            [ "$window" != "$board" ] && { echo "$window"; return; }
        done
        sleep 0.05
    done
}

play_one_game() {
    start_next_game
    board_click 590 480                       # the letter box
    xdotool type '!q'                         # "!" opens the answer box, where the "Q" goes
    board_click 2277 487                      # "OK", enabled by the permission timer meanwhile
    xdotool windowfocus --sync "$(question_box)" key Return # "Sí" to "¿Está seguro?"
    sleep 0.5                                 # the gallows timer shows the death
    board_click 10440 4710                    # "NUEVO JUEGO" clears the board
}

# Only "Palabra automática" (line 9) is on.
mkdir -p "$work/config"
printf '\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n' >"$work/config/Trelquin.txt"
start_game "$game"
click_in "^TRELQUIN MIRVANE$" 780 1140 2415   # the menu's square "1"
board=$(xdotool search --sync --onlyvisible --name "^TRELQUIN MIRVANE$" | tail -n 1)
start_s=$(date +%s)
play_one_game
after_first=$(resident_kib "$game_pid")
for _ in $(seq 2 "$games"); do
    play_one_game
done
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended while playing" >&2; exit 1; }
after_last=$(resident_kib "$game_pid")
end_s=$(date +%s)
if [ -n "${SCREENSHOT:-}" ]; then
    import -window root "$SCREENSHOT"
fi

awk -v games="$games" -v first="$after_first" -v last="$after_last" -v s=$((end_s - start_s)) 'BEGIN {
    printf "%d games in %d s\n", games, s
    printf "memory after the first game: %.1f MiB resident\n", first / 1024
    printf "memory after game %d: %.1f MiB resident\n", games, last / 1024
    printf "growth: %.1f MiB (target: within 2 MiB)\n", (last - first) / 1024
}'
