#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CTest in the release build: makes the Debian package as a distributor would, has
# lintian judge it and looks into what it ships; then installs the build under a fresh prefix
# and has the installed game open its help page, on an X server of its own.
#   desktop/check_package.sh BUILD_DIR SOURCE_DIR BINDIR HELP_DIR
# (BINDIR and HELP_DIR relative to the install's prefix)
set -euo pipefail
build=$1 source_dir=$2 bindir=$3 help_dir=$4
source "$source_dir/bench/lib/game_on_xvfb.sh"   # sets work and DISPLAY, and starts games
fail() { echo "$*" >&2; exit 1; }

# The package installs under /usr whatever prefix the build was configured for.
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
package=$(echo "$work"/package/trelquin_*.deb)
lintian --fail-on error,warning "$package"
tree=$work/tree
dpkg-deb -x "$package" "$tree"

# Debian's hardening, as the linker and the compiler left it in the program.
program=$tree/usr/games/trelquin
while read -r feature readelf_option shows; do
    readelf -W "$readelf_option" "$program" | grep -- "$shows" >/dev/null || fail "the packaged program lacks $feature"
done <<'EOF'
position-independence --dynamic PIE
read-only-relocations --program-headers GNU_RELRO
immediate-binding --dynamic BIND_NOW
stack-protection --dyn-syms __stack_chk_fail
EOF

# Nothing in it knows where it was built: no path of the build machine, compressed or not.
find "$tree" -name '*.gz' -exec gunzip {} +
if grep -rlaF -e "$source_dir" -e "$build" "$tree"; then
    fail "these packaged files name the build machine's folders"
fi

# Installed under a prefix of its own, the game finds its help page under that prefix. The
# browser is a fake first on PATH that writes down the address it was asked to open.
prefix=$(realpath "$work")/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir "$work/fake_bin"
cat >"$work/fake_bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
EOF
chmod +x "$work/fake_bin/xdg-open"
PATH=$work/fake_bin:$PATH start_game_on_board "$prefix/$bindir/trelquin"
point_in "^TRELQUIN MIRVANE$" 5000 3000 5295     # over the board, which the keys go to
xdotool key F1                                  # "Ver la Ayuda"
for _ in $(seq 50); do
    [ -s "$work/opened" ] && break
    sleep 0.1
done
[ -s "$work/opened" ] || fail "\"Ver la Ayuda\" opened nothing"
expected=file://$prefix/$help_dir/trqen-mv-help.html
[ "$(cat "$work/opened")" = "$expected" ] || fail "\"Ver la Ayuda\" opened $(cat "$work/opened"), not $expected"
[ -f "$prefix/$help_dir/trqen-mv-help.html" ] || fail "the help page is not installed at $prefix/$help_dir"
