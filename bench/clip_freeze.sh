#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long each of the six clips holds the game's windows, and how soon it is heard, on a sound
# server of the benchmark's own (PulseAudio with a null sink, the "Dummy Output" of a machine
# without a sound card), in three settings:
#  - the null sink alone, idling at its latency of two seconds;
#  - a recorder on its monitor (parec with a latency of 10 ms), which keeps the sink's latency
#    low; it also gives the delay from each guess to the clip's first sample at the sink;
#  - the server stopped (kill -STOP) before the first clip.
# A game with friends is played to each clip: the phrase "AB" (start, hit on A, win on B), then
# "A" with eight misses (six misses, the last chance, the death). The freeze is the longest a
# _NET_WM_PING sent to the board after a guess waits for its answer; the guess is the moment the
# X server hands the Enter key to the window. Each clip should hold the windows between its
# length minus 20 ms and its length plus 150 ms, and sound within 60 ms of its guess. A "+"
# marks a board that had not answered yet when the listening ended, 4.5 s after the guess.
# Needs Xvfb, xdotool, pulseaudio, parec (pulseaudio-utils) and a C compiler with the xcb headers.
#   bench/clip_freeze.sh [path to trelquin]    (default build/bin/trelquin; build it yourself first)
set -euo pipefail

game=$(realpath "${1:-build/bin/trelquin}")
[ -x "$game" ] || { echo "no built game at $game" >&2; exit 2; }
for tool in pulseaudio parec cc; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done
sounds=$(realpath "$(dirname "$0")/../resources/sounds")
source "$(dirname "$0")/lib/game_on_xvfb.sh"
# A stopped server would not end at the clean-up, which waits for it: it is woken first.
trap 'kill -CONT "${server_pid:-}" 2>/dev/null || true; cleanup' EXIT

# clip_watch length FILE.wav           the length of a 16-bit PCM clip, in ms
# clip_watch onsets                    reads the monitor's samples (s16le, stereo, 44.1 kHz) on
#                                      its input and prints the time each sound starts
# clip_watch guess BOARD TARGET KEY MS presses KEY in the window TARGET, prints the time the
#                                      window received it and the longest wait of a ping sent to
#                                      BOARD over the next MS ms
# Times are CLOCK_MONOTONIC milliseconds, the same in every process.
cat >"$work/clip_watch.c" <<'C'
#define _POSIX_C_SOURCE 200809L
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int length(const char* path)
{
    FILE* file = fopen(path, "rb");
    unsigned char header[12], chunk[8];
    if (!file || fread(header, 1, 12, file) != 12)
        return 1;
    unsigned rate = 0, frame = 0;
    while (fread(chunk, 1, 8, file) == 8) {
        uint32_t size = chunk[4] | chunk[5] << 8 | chunk[6] << 16 | (uint32_t)chunk[7] << 24;
        if (!memcmp(chunk, "fmt ", 4)) {
            unsigned char format[16];
            if (fread(format, 1, 16, file) != 16)
                return 1;
            rate = format[4] | format[5] << 8 | format[6] << 16 | (unsigned)format[7] << 24;
            frame = format[12] | format[13] << 8;
            fseek(file, size - 16 + size % 2, SEEK_CUR);
        } else if (!memcmp(chunk, "data", 4) && rate && frame) {
            printf("%.0f\n", 1e3 * size / frame / rate);
            return 0;
        } else {
            fseek(file, size + size % 2, SEEK_CUR);
        }
    }
    return 1;
}

// A sound starts at the first sample that is not silent after at least 100 ms of silence. A
// sample reached the sink when the read that brought it returned, less the samples after it.
static int onsets(void)
{
    int16_t frames[4096][2];
    double last_sound = -1e9;
    ssize_t got;
    while ((got = read(0, frames, sizeof frames)) > 0) {
        double arrived = now_ms();
        int count = got / sizeof frames[0];
        for (int i = 0; i < count; ++i) {
            if (!frames[i][0] && !frames[i][1])
                continue;
            double at = arrived - (count - i) * 1e3 / 44100;
            if (at - last_sound > 100) {
                printf("%.1f\n", at);
                fflush(stdout);
            }
            last_sound = at;
        }
    }
    return 0;
}

static xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, strlen(name), name), NULL);
    xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    free(reply);
    return atom;
}

static int guess(xcb_window_t board, xcb_window_t target, const char* key, double listen_ms)
{
    xcb_connection_t* x = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(x))
        return 2;
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // The board answers a ping by sending it back to the root window; the key is seen as the
    // target window receives it.
    uint32_t root_events = XCB_EVENT_MASK_STRUCTURE_NOTIFY, key_events = XCB_EVENT_MASK_KEY_PRESS;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &root_events);
    xcb_change_window_attributes(x, target, XCB_CW_EVENT_MASK, &key_events);
    xcb_atom_t protocols = atom(x, "WM_PROTOCOLS"), ping = atom(x, "_NET_WM_PING");
    xcb_flush(x);

    pid_t pid = fork();
    if (pid == 0) {
        execlp("xdotool", "xdotool", "key", key, (char*)NULL);
        _exit(127);
    }
    double pressed = -1, pinged_until = 0, longest = 0, start = now_ms();
    enum { Pings = 1 << 16 };
    static double sent[Pings], answered[Pings];
    uint32_t next = 1;
    for (;;) {
        double now = now_ms();
        if (pressed < 0 ? now - start > 2000 : now - pressed > listen_ms)
            break;
        if (pressed >= 0 && now - pinged_until >= 2 && next < Pings) {
            xcb_client_message_event_t message = {.response_type = XCB_CLIENT_MESSAGE, .format = 32,
                                                  .window = board, .type = protocols};
            message.data.data32[0] = ping;
            message.data.data32[1] = next;
            message.data.data32[2] = board;
            xcb_send_event(x, 0, board, XCB_EVENT_MASK_NO_EVENT, (const char*)&message);
            xcb_flush(x);
            sent[next++] = now;
            pinged_until = now;
        }
        struct pollfd fd = {xcb_get_file_descriptor(x), POLLIN, 0};
        poll(&fd, 1, 1);
        xcb_generic_event_t* event;
        while ((event = xcb_poll_for_event(x))) {
            uint8_t type = event->response_type & 0x7f;
            if (type == XCB_KEY_PRESS && pressed < 0) {
                pressed = now_ms();
            } else if (type == XCB_CLIENT_MESSAGE) {
                xcb_client_message_event_t* reply = (xcb_client_message_event_t*)event;
                uint32_t id = reply->data.data32[1];
                if (reply->data.data32[0] == ping && id > 0 && id < next && !answered[id])
                    answered[id] = now_ms();
            }
            free(event);
        }
    }
    waitpid(pid, NULL, 0);
    if (pressed < 0)
        return 1;
    // A ping still unanswered waits until the end of the listening at least.
    for (uint32_t id = 1; id < next; ++id) {
        double waited = (answered[id] ? answered[id] : now_ms()) - sent[id];
        if (waited > longest)
            longest = waited;
    }
    printf("%.1f %.0f%s\n", pressed, longest, answered[next - 1] ? "" : "+");
    return 0;
}

int main(int argc, char* argv[])
{
    if (argc == 3 && !strcmp(argv[1], "length"))
        return length(argv[2]);
    if (argc == 2 && !strcmp(argv[1], "onsets"))
        return onsets();
    if (argc == 6 && !strcmp(argv[1], "guess"))
        return guess(strtoul(argv[2], NULL, 0), strtoul(argv[3], NULL, 0), argv[4], atof(argv[5]));
    return 2;
}
C
cc -O2 -o "$work/clip_watch" "$work/clip_watch.c" -lxcb
watch=$work/clip_watch

clips=(start hit win miss last_chance death)           # as resources/sounds names them
declare -A clip_length
for clip in "${clips[@]}"; do clip_length[$clip]=$("$watch" length "$sounds/$clip.wav"); done
# Long enough for the slowest player to let go of the longest clip.
listen_ms=4500

# Starts a PulseAudio of the benchmark's own in $work/pulse: a null sink, no session bus, its
# files in its own folder. Sets server_pid and PULSE_SERVER.
start_server() {
    local home=$work/pulse
    rm -rf "$home"
    mkdir -p "$home"/{home,config,state,runtime}
    env -u DISPLAY DBUS_SESSION_BUS_ADDRESS="unix:path=$home/no-bus" HOME="$home/home" \
        XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/runtime" \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-level=error \
        -L module-null-sink -L "module-native-protocol-unix auth-anonymous=1 socket=$home/native" &
    server_pid=$!
    started_pids+=("$server_pid")
    export PULSE_SERVER=unix:$home/native PULSE_COOKIE=$home/cookie PULSE_CLIENTCONFIG=$home/client.conf
    for _ in $(seq 100); do
        [ -S "$home/native" ] && return
        sleep 0.05
    done
    echo "pulseaudio did not start" >&2
    exit 1
}

board() { xdotool search --sync --onlyvisible --name "^TRELQUIN MIRVANE$" | tail -n 1; }
# guess CLIP TARGET-TITLE: Enter in the window of that title, measured; one line to $results.
guess() {
    local clip=$1 target
    target=$(xdotool search --sync --onlyvisible --name "$2" | tail -n 1)
    echo "$clip $("$watch" guess "$(board)" "$target" Return "$listen_ms")" >>"$results"
}
# letter CHAR CLIP: types the character in the letter box and guesses it.
letter() {
    xdotool key "$1"
    sleep 0.3                                     # the board enables OK on its next tick
    guess "$2" "^TRELQUIN MIRVANE$"
}
# phrase TEXT: "JUGAR", then the phrase typed in the word dialog and handed over with Enter.
phrase() {
    click_in "^TRELQUIN MIRVANE$" 10440 4710 5295 # "JUGAR"
    click_in "^Tema" 4560 590 2175                # the phrase box
    xdotool type "$1"
    sleep 0.2
    guess start "^Tema"
}

# play SETTING: one game to every clip in that setting; the lines go to $work/SETTING.
play() {
    local setting=$1 recorder_pid=
    results=$work/$setting
    : >"$results"
    : >"$work/$setting.onsets"
    start_server
    if [ "$setting" = recorder ]; then
        parec --raw --latency-msec=10 -d null.monitor | "$watch" onsets >"$work/$setting.onsets" &
        recorder_pid=$!
        started_pids+=("$recorder_pid")
        sleep 3                                   # the sink plays out what it mixed ahead before
    fi
    start_game "$game" "$work/config-$setting"   # sounds off, as in a first run
    click_in "^TRELQUIN MIRVANE$" 1980 1140 2415  # the square "2": with friends, a typed phrase
    click_in "^TRELQUIN MIRVANE$" 600 450 5295    # the letter box
    xdotool key ctrl+s                            # "Mostrar sonidos"
    sleep 0.5
    [ "$setting" = stopped ] && kill -STOP "$server_pid"
    phrase AB
    letter a hit
    letter b win
    click_in "^TRELQUIN MIRVANE$" 10440 4710 5295 # "NUEVO JUEGO"
    phrase A
    for miss in c d e f g h; do letter "$miss" miss; done
    letter i last_chance
    letter j death
    kill "$game_pid" 2>/dev/null || true
    [ "$setting" = stopped ] && kill -CONT "$server_pid"
    kill "$server_pid"
    [ -n "$recorder_pid" ] && kill "$recorder_pid" 2>/dev/null
    wait "$game_pid" "$server_pid" 2>/dev/null || true
}

for setting in alone recorder stopped; do play "$setting"; done

# One row per clip: its length; the shortest and longest freeze over its guesses, and the
# longest over its length; the longest delay from a guess to the clip's first sample.
report() {
    local setting=$1 title=$2
    echo "$title"
    printf '  %-12s %7s %17s %12s %14s\n' clip length "freeze min..max" "max - length" "first sample"
    for clip in "${clips[@]}"; do
        awk -v clip="$clip" -v len="${clip_length[$clip]}" -v onsets="$work/$setting.onsets" '
            BEGIN { while ((getline t < onsets) > 0) onset[++n] = t }
            $1 == clip {
                freeze = $3 + 0; open = $3 ~ /\+$/
                if (count++ == 0 || freeze < least) least = freeze
                if (freeze > most) { most = freeze; most_open = open }
                for (i = 1; i <= n && onset[i] < $2 - 5; ++i) {}
                if (i <= n && onset[i] < $2 + '"$listen_ms"') {
                    heard = 1
                    if (onset[i] - $2 > latest) latest = onset[i] - $2
                }
            }
            END {
                printf "  %-12s %5d ms %7d..%d%s ms %+9d ms %14s\n", clip, len, least, most,
                       most_open ? "+" : "", most - len, heard ? sprintf("%.0f ms", latest) : "-"
            }' "$work/$setting"
    done
}
echo "clip freeze: $game"
report alone "null sink alone (idling at 2 s):"
report recorder "null sink with a recorder on its monitor (parec, 10 ms):"
report stopped "server stopped (kill -STOP):"
echo "target: freeze between length - 20 ms and length + 150 ms; first sample within 60 ms of the guess"
