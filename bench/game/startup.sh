#!/usr/bin/env bash
# Start-up of the real game, step by step: the game started RUNS times in a
# private Xvfb with the dummy audio driver, the timing shim preloaded; each
# step's wall time and the process's CPU time in it, as median, lowest and
# highest over the runs.
#
#   bash bench/game/startup.sh BUILD_DIR [RUNS]      (make bench-startup)
set -u
here=$(dirname "$(readlink -f "$0")")
build=$(readlink -f "${1:-build}")
runs=${2:-9}
shim=$build/bench/libstartup_timer.so
[ -f "$shim" ] || { echo "no $shim: build the bench first" >&2; exit 1; }

source "$here/../../tests/e2e/lib.sh"
e2e_init "$build/game/vorlakin" "$build/game"
start_xvfb

echo "== start-up of the real game (Xvfb, SDL_AUDIODRIVER=$SDL_AUDIODRIVER, $runs runs; ms) =="
for run in $(seq "$runs"); do
    # The launch time is taken in the shell that then becomes the game.
    timeout 120 bash -c 'cd "$1" && VORLAKIN_T0=$EPOCHREALTIME LD_PRELOAD="$2" exec ./vorlakin' \
        _ "$GAME_DIR" "$shim" </dev/null 2>"$WORK/err.$run" | grep '^startup\.' >>"$WORK/figures"
done
awk -f "$here/summarise.awk" "$WORK/figures"
