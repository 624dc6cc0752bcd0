# The end of a guided round in the real window: the computer plays every
# unit of a short world to its end; the result shows and stays until the
# person presses Return; Return brings the next world (its number in the
# caption, a new planet in the picture); the match recorded verifies.
# E2E_SHOTS=DIR keeps the screenshots.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/options.sh"
. "$(dirname "$0")/../lib/guided.sh"
e2e_init "$@"
start_xvfb

# The world whose game of the computer against itself is short (about 1600
# steps; tests/computer plays it to its result too).
SEED=3
# Pictures (each one step or more) the result stays up with nobody at the
# keys before Return: the computer would have planned and fired well within
# them, were it to play on.
RESULT_FRAMES=300

started=$SECONDS
start_game_with --guided --computer all --seed $SEED --rounds 2 --window --size 1280x1024 --no-sound \
    --record "$WORK/match.vkr"
wait_for_game_window
await "world $SEED's first turn in the caption" caption_reads "Vorlakin - world $SEED - unit 1 (computer)"

await "the round's result" result_shown
echo "ok: world $SEED played to its result in $((SECONDS - started)) s"
screenshot "$WORK/result.png"
[ -n "${E2E_SHOTS:-}" ] && mkdir -p "$E2E_SHOTS" && cp "$WORK/result.png" "$E2E_SHOTS/guided-result.png"

# Nobody presses anything: the result stays, and the world too. Its clouds
# and waves move on: what 30 steps of that change in the picture, once the
# camera has come to rest, is the yardstick for the next world below.
wait_for_more_frames $RESULT_FRAMES || fail_with_game "the game ended behind the result"
screenshot "$WORK/result-settled.png"
wait_for_more_frames 30 || fail_with_game "the game ended behind the result"
result_shown || fail "the result went by itself ($LAST_SEEN)"
screenshot "$WORK/result-later.png"
caption_reads "Vorlakin - world $SEED - unit 1 (computer)" ||
    caption_reads "Vorlakin - world $SEED - unit 2 (computer)" ||
    caption_reads "Vorlakin - world $SEED - unit 3 (computer)" ||
    caption_reads "Vorlakin - world $SEED - unit 4 (computer)" ||
    fail "the next world came without Return (caption \"$LAST_SEEN\")"

# Return: the next world, numbered one more, with a planet of its own: the
# picture below the panel (rock, ocean and clouds) changes in far more of
# its pixels than the same world's did in as many steps while the result stood.
# (A press is seen by the steps it spans, as in the classic game: held for a few.)
hold_key Return 3 || fail_with_game "the game ended at Return"
await "world $((SEED + 1)) in the caption" caption_reads "Vorlakin - world $((SEED + 1)) - unit 1 (computer)"
await "the result's panel gone" result_gone
wait_for_more_frames 30 || fail_with_game "the game ended in the next world"
screenshot "$WORK/next.png"
[ -n "${E2E_SHOTS:-}" ] && cp "$WORK/next.png" "$E2E_SHOTS/guided-next-world.png"
pixels_changed() {  # pixels_changed A B: of the 1280x300 below the panel
    local n
    n=$(compare -metric AE -fuzz 10% -extract 1280x300+0+724 "$1" "$2" null: 2>&1)
    echo "${n%%.*}"
}
same_world=$(pixels_changed "$WORK/result-settled.png" "$WORK/result-later.png")
next_world=$(pixels_changed "$WORK/result-later.png" "$WORK/next.png")
[ "$next_world" -gt $((3 * same_world)) ] && [ "$next_world" -gt 40000 ] ||
    fail_with_game "the picture below the panel hardly changed: $next_world of 384000 pixels, $same_world while the result stood"
echo "ok: Return brought world $((SEED + 1)): $next_world of 384000 pixels below the panel changed ($same_world while the result stood)"

# In a round in play the first Escape asks; the second leaves.
xdotool key Escape
wait_for_more_frames 20 || fail_with_game "the first Escape ended the game"
xdotool key Escape
wait_for_exit_status 0
expect_verifies "$WORK/match.vkr"
echo "ok: the match recorded across its two worlds verified: $PLAYED, $((SECONDS - started)) s in all"
