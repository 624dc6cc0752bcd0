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

source "$here/../../tests/lib/game.sh"
e2e_init "$build/game/vorlakin" "$build/game"
start_xvfb

echo "== start-up of the real game (Xvfb, SDL_AUDIODRIVER=$SDL_AUDIODRIVER, $runs runs; ms) =="
for run in $(seq "$runs"); do
    # The launch time is taken in the shell that then becomes the game.
    timeout 120 bash -c 'cd "$1" && VORLAKIN_T0=$EPOCHREALTIME LD_PRELOAD="$2" exec ./vorlakin' \
        _ "$GAME_DIR" "$shim" </dev/null 2>"$WORK/err.$run" | grep '^startup\.' >>"$WORK/figures"
done
awk -f "$here/summarise.awk" "$WORK/figures"

# The game's own share counted in instructions, which a busy machine does not
# change: one start under callgrind, collecting inside generateWorld only.
# The world comes from the time of day, so the counts vary a little by start.
echo "== world generation in the real game under callgrind (instructions, inclusive) =="
(cd "$GAME_DIR" && LD_PRELOAD=$shim timeout 900 valgrind --tool=callgrind \
    --callgrind-out-file="$WORK/callgrind.out" --collect-atstart=no --toggle-collect='generateWorld*' \
    ./vorlakin </dev/null >/dev/null 2>"$WORK/valgrind.log") ||
    { tail -5 "$WORK/valgrind.log"; fail "callgrind run failed"; }
callgrind_annotate --inclusive=yes --threshold=100 "$WORK/callgrind.out" 2>/dev/null |
    awk '$1 ~ /^[0-9,]+$/ && /generateWorld|generateRockCrust|triangulate|generateTrees|generateStars|generateClouds|generateRim|Team::Team/ {
        n = $1; gsub(",", "", n); fn = $0
        sub(/^ *[0-9,]+ +(\([ 0-9.%]+\) +)?/, "", fn); sub(/^[^:]*:/, "", fn); sub(/ \[.*$/, "", fn)
        printf "startup.instructions %-40s %12d\n", fn, n }'
