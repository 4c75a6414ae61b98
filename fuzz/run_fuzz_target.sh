#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# run_fuzz_target.sh PROGRAM SEEDS SECONDS FAILED
# Runs a fuzz target over every seed in the folder SEEDS, then on inputs of its own for SECONDS.
# A sanitizer's report, a failed check, a leak or an input that runs for 10 s fails the run, and
# the input that did it is kept as FAILED<kind>-<hash>: `PROGRAM FILE` runs it again. The inputs
# that the fuzzing adds to the corpus go to a folder of their own that goes at the end, so the
# seeds stay as committed.
set -eu
program=$1 seeds=$2 seconds=$3 failed=$4

# The settings target syncs every file it writes, which on tmpfs costs nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT

"$program" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$failed" \
           "$found" "$seeds"
