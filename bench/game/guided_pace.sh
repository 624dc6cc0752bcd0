#!/usr/bin/env bash
# Guided play's pace in the real window under the software renderer: the
# cost of a drawn step and of a step taken without drawing (each way of
# discarding the drawing), then the steady loop's steps and pictures a
# second, with the load average beside them. Run it several times on a busy
# machine: the figures move with the load.
#
#   bash bench/game/guided_pace.sh BUILD_DIR [SECONDS]
set -u
here=$(dirname "$(readlink -f "$0")")
build=$(readlink -f "${1:-build}")
seconds=${2:-20}
[ -x "$build/bench/guided_pace" ] || { echo "no $build/bench/guided_pace: build the bench first" >&2; exit 1; }

source "$here/../../tests/lib/game.sh"
e2e_init "$build/game/vorlakin" "$build/game"
start_xvfb

echo "== guided play's pace (Xvfb 1280x1024, llvmpipe, $seconds s) =="
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
(cd "$GAME_DIR" && timeout $((seconds + 300)) "$build/bench/guided_pace" "$seconds" </dev/null 2>"$WORK/err.txt") ||
    fail "guided_pace failed: $(cat "$WORK/err.txt")"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
