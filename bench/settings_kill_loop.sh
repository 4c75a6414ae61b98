#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a sudden stop during a save leaves of the settings: starts a built game on an X server
# of its own, brings it to the board ("1"), toggles "Señalar pasos", "Mostrar sonidos" and
# "Palabra automática" through their shortcuts as fast as keys go, each toggle a save, and
# kills the game with SIGKILL at a random moment of that; again and again, in a settings folder
# that takes new files and in one that refuses them (mode 555, the file in it writable). After
# each kill it counts a settings file left empty, one left malformed (anything but the 11 CR LF
# lines a write makes: style digit, seven flags of "0" or "1", theme number; stricter than the
# read), and the other files found beside it. At the end, a minute after the last kill, it
# starts the game once more and counts the copies still there. Needs Xvfb, openbox, xdotool and
# setpriv, and root: the game runs as the user nobody, whom a folder of mode 555 binds.
#   bench/settings_kill_loop.sh [path to trelquin]    (default build/bin/trelquin; build it first)
# Environment: KILLS (200 per folder), FOLDERS ("takes refuses": which folders, in turn).
set -euo pipefail

game=$(realpath "${1:-build/bin/trelquin}")
kills=${KILLS:-200}
folders=${FOLDERS:-takes refuses}

[ -x "$game" ] || { echo "no built game at $game" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "run as root: the game runs as nobody" >&2; exit 2; }
for tool in openbox setpriv; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done
source "$(dirname "$0")/lib/game_on_xvfb.sh"

# Shortcuts go to the focused window, which takes a window manager.
openbox >/dev/null 2>&1 &
started_pids+=($!)

chmod 755 "$work"
mkdir "$work/home"
chown nobody:nogroup "$work/home"
cat >"$work/as_player" <<EOF
#!/bin/sh
exec setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=$work/home "$game"
EOF
chmod 755 "$work/as_player"

start_settings=$(printf '%s\r\n' "" "" 0 0 0 0 0 0 0 0 0)
well_formed=$'^\r\n\r\n[0-3]\r\n([01]\r\n){7}[0-9]+\r\n$'

# One toggle after another, a few seconds' worth, each key a save.
keys=()
for _ in $(seq 300); do keys+=(ctrl+p ctrl+s ctrl+a); done

# Kills the game at a random moment of quick toggles, then judges what the save left.
#   kill_during_toggles FOLDER
kill_during_toggles() {
    local folder=$1 file=$1/Trelquin.txt content
    start_game "$work/as_player" "$folder"
    click_in "^TRELQUIN MIRVANE$" 780 1140 2415   # the square "1": the board loads
    xdotool key --delay 1 "${keys[@]}" &
    local typist=$!
    sleep "$(awk -v r=$RANDOM 'BEGIN { printf "%.3f", 0.05 + r / 32768 * 0.7 }')"
    kill -KILL "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    kill "$typist" 2>/dev/null || true
    wait "$typist" 2>/dev/null || true

    content=$(cat "$file"; printf x)              # the x keeps the line ends that $() would drop
    content=${content%x}
    if [ ! -s "$file" ]; then
        empty=$((empty + 1))
    elif ! [[ $content =~ $well_formed ]]; then
        malformed=$((malformed + 1))
        printf 'malformed after kill %d: %q\n' "$kill" "$content" >&2
    fi
    # Root writes even in the refusing folder; the next kill starts from good settings again.
    [ -s "$file" ] && [[ $content =~ $well_formed ]] || printf '%s' "$start_settings" >"$file"
    find "$folder" -mindepth 1 ! -name Trelquin.txt -printf '%f\n' >>"$work/copies_seen"
}

for kind in $folders; do
    folder=$work/config-$kind
    mkdir "$folder"
    printf '%s' "$start_settings" >"$folder/Trelquin.txt"
    chown -R nobody:nogroup "$folder"
    case $kind in
        takes) chmod 755 "$folder" ;;
        refuses) chmod 555 "$folder" ;;
        *) echo "unknown folder kind: $kind" >&2; exit 2 ;;
    esac
    empty=0 malformed=0
    : >"$work/copies_seen"
    for kill in $(seq "$kills"); do
        kill_during_toggles "$folder"
    done
    seen=$(sort -u "$work/copies_seen" | grep -c . || true)

    # A start a minute after the last kill finds every copy old enough to be a leftover.
    sleep 61
    start_game "$work/as_player" "$folder"
    kill -KILL "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    left=$(find "$folder" -mindepth 1 ! -name Trelquin.txt | grep -c . || true)

    case $kind in
        takes) title="folder that takes new files" ;;
        refuses) title="folder that refuses new files" ;;
    esac
    echo "$title: $kills kills; $empty left the file empty, $malformed malformed;" \
         "$seen copies beside it, $left of them still there at a start a minute later"
done
