# The game ends by itself: every turn gets a short tap of Return, so each
# unit fires a feeble shot that falls back beside it and blows it up. Once
# fewer than two are left, the last explosion runs its frames and the real
# program exits with 0, with no Escape and no window close.
. "$(dirname "$0")/../lib/game.sh"
e2e_init "$@"
start_xvfb
start_game
wait_for_window
wait_for_frames

# A whole game under a sanitizer on a busy machine is several turns of flight
# and 100 explosion frames for each blast, at perhaps two frames a second: no
# clock limits it. The picture must keep changing, and a game that will not
# end fails on the number of taps it has taken.
max_taps=600

# frames_drawn N: waits until the picture has changed N times (the ocean rim
# ripples, so every frame changes it); false once the game has ended.
frames_drawn() {
    local want=$1 changes=0 still_since=$SECONDS
    import -window root -depth 8 rgb:"$WORK/frame-a.rgb" 2>/dev/null || fail "screen grab failed"
    while [ "$changes" -lt "$want" ]; do
        kill -0 "$GAME_PID" 2>/dev/null || return 1
        [ $((SECONDS - still_since)) -lt "$E2E_DEADLINE" ] ||
            fail "the picture stood still for $E2E_DEADLINE s after $taps taps of Return"
        sleep 0.1
        import -window root -depth 8 rgb:"$WORK/frame-b.rgb" 2>/dev/null || fail "screen grab failed"
        cmp -s "$WORK/frame-a.rgb" "$WORK/frame-b.rgb" || { changes=$((changes + 1)); still_since=$SECONDS; }
        mv "$WORK/frame-b.rgb" "$WORK/frame-a.rgb"
    done
}

# Taps while a shot flies or a blast runs are refused and lose their charge,
# so tapping on until the end needs no knowledge of whose turn it is.
taps=0
while true; do
    # Held across a few drawn frames, so that the key is seen down by at
    # least one frame: a charge of a few thousandths, a shell barely thrown.
    xdotool keydown Return
    frames_drawn 3
    ended=$?
    xdotool keyup Return
    taps=$((taps + 1))
    [ "$ended" = 0 ] || break
    frames_drawn 2 || break
    [ "$taps" -lt "$max_taps" ] || fail "the game had not ended after $taps taps of Return"
done

wait_for_exit
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS after $taps taps: $(cat "$WORK/err.txt")"
[ ! -s "$WORK/out.txt" ] || fail "the game printed: $(cat "$WORK/out.txt")"
echo "ok: the game ended by itself with 0 after $taps taps"
