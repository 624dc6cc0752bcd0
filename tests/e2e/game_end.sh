# The game ends by itself: every turn gets a short tap of Return, so each
# unit fires a feeble shot that falls back beside it and blows it up. Once
# fewer than two are left, the last explosion runs its frames and the real
# program exits with 0, with no Escape and no window close.
. "$(dirname "$0")/../lib/game.sh"
e2e_init "$@"
# A whole game under a sanitizer on a busy machine is several turns of flight
# and 100 explosion frames for each blast, at perhaps two frames a second: no
# clock limits it but CTest's 1800 s (game_end.cmake). The game must keep
# showing new frames, and a game that will not end fails on the number of
# taps it has taken.
E2E_SCRIPT_LIMIT=1740
max_taps=600
start_xvfb
start_game
wait_for_window
wait_for_frames

# Taps while a shot flies or a blast runs are refused and lose their charge,
# so tapping on until the end needs no knowledge of whose turn it is. Each
# tap holds Return for 3 frames, so that it is seen down by at least one: a
# charge of a few thousandths, a shell barely thrown. Then 2 frames with it up.
taps=0
while :; do
    taps=$((taps + 1))
    hold_key Return 3 && wait_for_more_frames 2 || break
    [ "$taps" -lt "$max_taps" ] || fail "the game had not ended after $taps taps of Return"
done

wait_for_exit
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS after $taps taps: $(cat "$WORK/err.txt")"
[ ! -s "$WORK/out.txt" ] || fail "the game printed: $(cat "$WORK/out.txt")"
echo "ok: the game ended by itself with 0 after $taps taps"
