# `make play`'s demo with no display: guided play of the computer against
# itself in a virtual screen of its own, one round to its result; it ends
# by itself with status 0, and its last screenshot shows the result.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/guided.sh"
e2e_init "$@"
build=$(dirname "$GAME_DIR")
shots="$WORK/shots"
env -u DISPLAY DEMO_SHOTS="$shots" timeout "$E2E_SCRIPT_LIMIT" bash "$(dirname "$0")/../../tools/play.sh" "$build" \
    >"$WORK/demo.txt" 2>&1 || fail "the demo failed: $(tail -n 20 "$WORK/demo.txt")"
grep -q "The game ended with status 0 after" "$WORK/demo.txt" || fail "the demo said: $(cat "$WORK/demo.txt")"
count=$(ls "$shots" | wc -l)
[ "$count" -ge 3 ] || fail "only $count screenshots"
last="$shots/$(ls "$shots" | sort | tail -n 1)"
result_shown "$last" || fail "the last screenshot shows no result ($LAST_SEEN)"
echo "ok: the demo played its round to the result in $count screenshots"
