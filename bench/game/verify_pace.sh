#!/usr/bin/env bash
# How fast --verify checks a replay: the whole process's CPU seconds (user +
# system; the least of RUNS runs, the one the machine's load disturbed
# least), the steps it played, and how many times the game's own pace of 110
# steps a second that is. On the kept replays in tests/replay/games, then on
# a guided match of ROUNDS rounds that the computer plays against itself,
# recorded first by the game in a private Xvfb (some 30 s a round; ROUNDS 0
# leaves it out). The kept replays are short: start-up (linking, the world)
# is a good part of their time. Last, whole_game.vkr's steps under callgrind:
# the instructions a step inside runFrame, by object and by function.
#
#   bash bench/game/verify_pace.sh BUILD_DIR [RUNS] [ROUNDS]   (make bench-verify)
set -u
here=$(dirname "$(readlink -f "$0")")
root=$(readlink -f "$here/../..")
build=$(readlink -f "${1:-build}")
runs=${2:-5}
rounds=${3:-3}
game=$build/game/vorlakin
[ -x "$game" ] || { echo "no $game: build the game first" >&2; exit 1; }

source "$root/tests/lib/game.sh"
source "$root/tests/lib/options.sh"
source "$root/tests/lib/guided.sh"
e2e_init "$game" "$build/game"

# verify_cpu FILE: STEPS and CPU become the steps played and the least CPU
# seconds of RUNS verifies of FILE.
verify_cpu() {
    local file=$1 out times i
    local TIMEFORMAT='%3U %3S'
    CPU=
    for ((i = 0; i < runs; i++)); do
        times=$({ time "$game" --verify "$file" >"$WORK/verify.out" 2>"$WORK/verify.err"; } 2>&1) ||
            fail "--verify $file failed: $(cat "$WORK/verify.err")"
        out=$(cat "$WORK/verify.out")
        STEPS=$(awk '$1 == "frames" { print $2 }' <<<"$out")
        [ -n "$STEPS" ] || fail "--verify $file printed no step count: $out"
        CPU=$(awk -v best="$CPU" '{ t = $1 + $2; printf "%.3f", (best == "" || t < best) ? t : best }' <<<"$times")
    done
}

report() {  # report NAME STEPS SECONDS
    awk -v name="$1" -v steps="$2" -v cpu="$3" 'BEGIN {
        pace = cpu > 0 ? steps / 110 / cpu : 0
        printf "%-22s %7d steps %8.3f s CPU %8.0f times the game'"'"'s pace\n", name, steps, cpu, pace }'
}

echo "== --verify's pace (CPU of the whole process, the least of $runs runs; the game's pace is 110 steps a second) =="
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
total_steps=0
total_cpu=0
for file in "$root"/tests/replay/games/*.vkr; do
    verify_cpu "$file"
    report "$(basename "$file")" "$STEPS" "$CPU"
    total_steps=$((total_steps + STEPS))
    total_cpu=$(awk -v a="$total_cpu" -v b="$CPU" 'BEGIN { print a + b }')
done
report "kept replays together" "$total_steps" "$total_cpu"

if [ "$rounds" -gt 0 ]; then
    # World 3's first round is short (about 1600 steps); Return brings each next world.
    start_xvfb
    start_game_with --guided --computer all --seed 3 --rounds "$rounds" --window --size 1280x1024 --no-sound \
        --record "$WORK/match.vkr"
    wait_for_game_window
    for ((round = 1; round <= rounds; round++)); do
        await "round $round's result" result_shown
        hold_key Return 3
        [ "$round" -lt "$rounds" ] && await "round $round's result gone" result_gone
    done
    wait_for_exit_while_drawing
    [ "$STATUS" = 0 ] || fail "the recorded match ended with status $STATUS: $(cat "$WORK/err.txt")"
    verify_cpu "$WORK/match.vkr"
    report "guided match, $rounds rounds" "$STEPS" "$CPU"
fi
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

profiled=$root/tests/replay/games/whole_game.vkr
steps=$("$game" --verify "$profiled" | awk '$1 == "frames" { print $2 }')
echo "== --verify $(basename "$profiled") under callgrind: instructions a step inside runFrame =="
valgrind --tool=callgrind --callgrind-out-file="$WORK/callgrind.out" --collect-atstart=no \
    --toggle-collect='runFrame*' "$game" --verify "$profiled" >/dev/null 2>"$WORK/valgrind.log" ||
    { tail -5 "$WORK/valgrind.log"; fail "callgrind run failed"; }
echo "-- by object --"
awk -v frames="$steps" -f "$here/callgrind_objects.awk" "$WORK/callgrind.out" | awk '$1 > 0'
echo "-- by function (exclusive; a function inlined from several files counted once) --"
callgrind_annotate --inclusive=no --threshold=99 "$WORK/callgrind.out" 2>/dev/null |
    awk -v steps="$steps" '$1 ~ /^[0-9,]+$/ && $2 ~ /^\(/ && !/PROGRAM TOTALS/ {
        n = $1; gsub(",", "", n); fn = $0
        sub(/^ *[0-9,]+ +\([ 0-9.%]+\) +/, "", fn)
        object = ""
        if (match(fn, / \[[^]]*\]$/)) { object = substr(fn, RSTART + 2, RLENGTH - 3); fn = substr(fn, 1, RSTART - 1) }
        sub(/^[^:]*:/, "", fn); sub(/.*\//, "", object)
        cost[fn] += n
        if (object != "") in_object[fn] = object
    }
    END {
        for (fn in cost)
            printf "%10.0f  %s%s\n", cost[fn] / steps, fn, (fn in in_object) ? " (" in_object[fn] ")" : "" | "sort -rn"
    }' | head -15
