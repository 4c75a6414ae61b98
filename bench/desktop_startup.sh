#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game beside a desktop peer, in one run on an X server of its own:
#  - the time from exec to the first window's map and to its first paint, for a bare Qt window,
#    for the game (its splash) and for KHangMan; the splash should map within 1.1 x of the bare
#    window;
#  - the resident memory with a game running on the board, and the CPU that running game uses
#    over CPU_SECONDS;
# each with its ratio to KHangMan, when KHangMan is installed (apt-get install khangman).
# Needs Xvfb, xdotool, a C compiler with the xcb headers and Qt's development files; runs in a
# D-Bus session of its own when dbus-run-session is there, as a desktop program would.
#   bench/desktop_startup.sh [path to trelquin]    (default build/bin/trelquin; build it yourself first)
# Environment: ROUNDS (15, start-ups per program, the median is shown), CPU_SECONDS (30),
# SETTLE_SECONDS (3).
set -euo pipefail

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- "$0" "$@"
fi

game=$(realpath "${1:-build/bin/trelquin}")
rounds=${ROUNDS:-15}
cpu_seconds=${CPU_SECONDS:-30}
settle_seconds=${SETTLE_SECONDS:-3}
[ -x "$game" ] || { echo "no built game at $game" >&2; exit 2; }
source "$(dirname "$0")/lib/game_on_xvfb.sh"

peer=$(command -v khangman || true)
[ -n "$peer" ] || echo "KHangMan is not installed (apt-get install khangman): no ratios to it" >&2

# The watcher subscribes to the root window's map events before it starts the program, so the
# clock runs from the exec itself. After the map it reads the window's centre pixel until it
# is no longer the black root: the first paint.
cat >"$work/first_window.c" <<'C'
#define _POSIX_C_SOURCE 200809L
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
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

int main(int argc, char* argv[])
{
    xcb_connection_t* x = xcb_connect(NULL, NULL);
    if (argc < 2 || xcb_connection_has_error(x))
        return 2;
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    free(xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &events)));
    alarm(30);
    double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    xcb_window_t window = 0;
    xcb_generic_event_t* event;
    while (!window && (event = xcb_wait_for_event(x))) {
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            window = ((xcb_map_notify_event_t*)event)->window;
        free(event);
    }
    double mapped = now_ms() - start, painted = -1;
    xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(x, xcb_get_geometry(x, window), NULL);
    for (int i = 0; size && painted < 0 && i < 100000; ++i) {
        xcb_get_image_reply_t* pixel = xcb_get_image_reply(x,
            xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, size->width / 2, size->height / 2, 1, 1, ~0u), NULL);
        if (pixel && (*(uint32_t*)xcb_get_image_data(pixel) & 0xffffff) != 0)
            painted = now_ms() - start;
        free(pixel);
        nanosleep(&(struct timespec){0, 100000}, NULL);
    }
    printf("%.2f %.2f\n", mapped, painted);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    return 0;
}
C
cc -O2 -o "$work/first_window" "$work/first_window.c" -lxcb

cat >"$work/bare_window.cpp" <<'CPP'
#include <QApplication>
#include <QWidget>
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(249, 265);
    window.show();
    return app.exec();
}
CPP
# shellcheck disable=SC2046  # pkg-config's flags are words
c++ -O2 -fPIC -o "$work/bare_window" "$work/bare_window.cpp" $(pkg-config --cflags --libs Qt6Widgets)

# Rounds take the programs in turn, so that a busy moment of the machine spreads over all.
programs=(bare_qt trelquin)
[ -n "$peer" ] && programs+=(khangman)
declare -A command=([bare_qt]="$work/bare_window" [trelquin]="$game" [khangman]="$peer")
for program in "${programs[@]}"; do : >"$work/$program.times"; done
for _ in $(seq "$rounds"); do
    for program in "${programs[@]}"; do
        XDG_CONFIG_HOME=$work/config-$program QT_QPA_PLATFORM=xcb \
            "$work/first_window" "${command[$program]}" 2>/dev/null >>"$work/$program.times"
    done
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
declare -A map paint
for program in "${programs[@]}"; do
    map[$program]=$(cut -d' ' -f1 "$work/$program.times" | median)
    paint[$program]=$(cut -d' ' -f2 "$work/$program.times" | median)
done

# A running game: ours driven through the menu and the word dialog, KHangMan's play button
# (the top-left corner of its tool bar) pressed on its welcome page.
measure_running() {
    local name=$1 pid=$2
    sleep "$settle_seconds"
    kill -0 "$pid" 2>/dev/null || { echo "$name ended before it was measured" >&2; exit 1; }
    local ticks_before start_ns
    ticks_before=$(cpu_ticks "$pid")
    start_ns=$(date +%s%N)
    sleep "$cpu_seconds"
    awk -v ticks=$(($(cpu_ticks "$pid") - ticks_before)) -v hz="$(getconf CLK_TCK)" \
        -v ns=$(($(date +%s%N) - start_ns)) 'BEGIN { printf "%.3f", 100 * ticks / hz / (ns / 1e9) }' >"$work/$name.cpu"
    echo $(($(resident_kib "$pid") / 1024)) >"$work/$name.rss"
    kill "$pid"
}
start_game_on_board "$game"
measure_running trelquin "$game_pid"
if [ -n "$peer" ]; then
    XDG_CONFIG_HOME=$work/config-khangman "$peer" >/dev/null 2>&1 &
    peer_pid=$!
    started_pids+=("$peer_pid")
    window=$(xdotool search --sync --onlyvisible --pid "$peer_pid" | tail -n 1)
    sleep 2
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 22)) $((Y + 22)) click 1
    measure_running khangman "$peer_pid"
fi

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f x", a / b; else printf "n/a" }'; }
beside_peer() {
    if [ -n "$peer" ]; then printf '   khangman %s%s   trelquin/khangman %s' "$2" "$3" "$(ratio "$1" "$2")"; fi
}
echo "start-up, median of $rounds, ms from exec:"
printf '  first map:    bare Qt %6s   trelquin %6s   trelquin/bare %s (target <= 1.10 x)%s\n' \
    "${map[bare_qt]}" "${map[trelquin]}" "$(ratio "${map[trelquin]}" "${map[bare_qt]}")" \
    "$(beside_peer "${map[trelquin]}" "${map[khangman]:-}" "")"
printf '  first paint:  bare Qt %6s   trelquin %6s   trelquin/bare %s%s\n' \
    "${paint[bare_qt]}" "${paint[trelquin]}" "$(ratio "${paint[trelquin]}" "${paint[bare_qt]}")" \
    "$(beside_peer "${paint[trelquin]}" "${paint[khangman]:-}" "")"
echo "a game running on the board:"
printf '  memory:  trelquin %s MiB%s\n' "$(cat "$work/trelquin.rss")" \
    "$(beside_peer "$(cat "$work/trelquin.rss")" "$(cat "$work/khangman.rss" 2>/dev/null)" " MiB")"
printf '  cpu over %s s:  trelquin %s %%%s\n' "$cpu_seconds" "$(cat "$work/trelquin.cpu")" \
    "$(beside_peer "$(cat "$work/trelquin.cpu")" "$(cat "$work/khangman.cpu" 2>/dev/null)" " %")"
