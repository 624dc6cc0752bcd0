# The harness itself: a game that stops showing frames fails the wait in
# progress once the no-progress limit has passed, not before, and the report
# names the last frame shown and the game's stopped state, and keeps a
# screenshot. The game is stopped with SIGSTOP after its first frames.
. "$(dirname "$0")/game.sh"
e2e_init "$@"
start_xvfb
start_game
wait_for_window
wait_for_frames

game_stopped() {
    LAST_SEEN=$(grep '^State:' "/proc/$GAME_PID/status")
    [[ $LAST_SEEN == *stopped* ]]
}
kill -STOP "$GAME_PID"
await "the game stopped by SIGSTOP" game_stopped
stopped_at=$(frames_shown)

# A short limit for the wait under test; the harness's own limits stay as
# they are for the rest, so a stall that goes unnoticed fails on them.
limit=5
started=$EPOCHREALTIME
(E2E_STALL_LIMIT=$limit; wait_for_more_frames 1) 2>"$WORK/report.txt"
status=$?
took=$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f\n", b - a }')
report=$(cat "$WORK/report.txt")

[ "$status" = 1 ] || fail "the wait on a stopped game ended with status $status after $took s: $report"
grep -q "^FAIL: the game showed no new frame for [0-9]* s while waiting for frame $((stopped_at + 1))" <<<"$report" ||
    fail "the report does not say the game stopped showing frames: $report"
# SECONDS counts whole seconds, so the limit may be found a second early.
awk -v took="$took" -v least=$((limit - 1)) 'BEGIN { exit !(took >= least) }' || fail "the wait failed after $took s, before the limit of $limit s: $report"
grep -q "^  frames shown: $stopped_at, unchanged for" <<<"$report" ||
    fail "the report does not name frame $stopped_at, the last shown: $report"
grep -q "^  the game, pid $GAME_PID: State: T (stopped)" <<<"$report" ||
    fail "the report does not give the game's state: $report"
kept=$(sed -n 's|^  kept in \(.*\)/: .*|\1|p' <<<"$report")
[ -n "$kept" ] && [ "$(identify -format '%wx%h' "$kept/screen.png" 2>/dev/null)" = 1280x1024 ] ||
    fail "no screenshot kept: $report"
rm -rf "$kept"
echo "ok: a stopped game failed the wait after $took s (limit $limit s) at frame $stopped_at"
