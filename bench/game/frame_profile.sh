#!/usr/bin/env bash
# Where a frame's CPU goes in the real game: the game in a private Xvfb, the
# timing shim preloaded; a few frames at rest, then Return held for 50
# frames and a shot's flight. First natively (CPU ms per frame, frames a second),
# then under callgrind: instructions per frame by object (the game, Mesa's
# llvmpipe, SDL, libc...) and by function.
#
#   bash bench/game/frame_profile.sh BUILD_DIR [FRAMES] [PROFILED_FRAMES]   (make bench-frame)
#
# The profile leaves out start-up and the first 10 frames (the renderer
# compiles its shaders then); it counts frames 11 to 10 + PROFILED_FRAMES.
set -u
here=$(dirname "$(readlink -f "$0")")
build=$(readlink -f "${1:-build}")
frames=${2:-400}
profiled=${3:-90}
skipped=10
shim=$build/bench/libstartup_timer.so
[ -f "$shim" ] || { echo "no $shim: build the bench first" >&2; exit 1; }

source "$here/../../tests/lib/game.sh"
e2e_init "$build/game/vorlakin" "$build/game"
start_xvfb
export VORLAKIN_FIRE_AT=3

echo "== heap allocations in steady play (a replayed game on the recording stand-in) =="
"$build/tests/test_frame_allocations" --gtest_filter='FrameAllocations.*' | grep '^frame allocations'

echo "== frames of the real game, native ($frames frames, 3 runs) =="
for run in 1 2 3; do
    (cd "$GAME_DIR" && VORLAKIN_FRAMES=$frames LD_PRELOAD=$shim timeout 300 ./vorlakin </dev/null 2>/dev/null) |
        grep '^frames\.[cp]' >>"$WORK/native"
done
awk -f "$here/summarise.awk" "$WORK/native"

# llvmpipe draws in the calling thread here, so that all of a frame's work
# falls inside the game's calls; the instructions are the same as with threads.
echo "== frames of the real game under callgrind (frames $((skipped + 1)) to $((skipped + profiled)); instructions per frame) =="
(cd "$GAME_DIR" && VORLAKIN_FRAMES=$((skipped + profiled)) VORLAKIN_PROFILE_FROM=$skipped LP_NUM_THREADS=0 LD_PRELOAD=$shim timeout 1800 \
    valgrind --tool=callgrind --callgrind-out-file="$WORK/callgrind.out" --collect-atstart=no \
    --toggle-collect='runStep*' \
    ./vorlakin </dev/null >/dev/null 2>"$WORK/valgrind.log") ||
    { tail -5 "$WORK/valgrind.log"; fail "callgrind run failed"; }
echo "-- by object --"
awk -v frames="$profiled" -f "$here/callgrind_objects.awk" "$WORK/callgrind.out"
echo "-- the game's own functions (exclusive; instructions per frame) --"
callgrind_annotate --inclusive=no --threshold=100 "$WORK/callgrind.out" 2>/dev/null |
    awk -v frames="$profiled" '/vorlakin\]/ && !/\(below main\)/ && $1 ~ /^[0-9,]+$/ {
        n = $1; gsub(",", "", n); fn = $0
        sub(/^ *[0-9,]+ +(\([ 0-9.%]+\) +)?/, "", fn); sub(/^[^:]*:/, "", fn); sub(/ \[.*$/, "", fn)
        printf "%12.0f  %s\n", n / frames, fn }' | head -25
