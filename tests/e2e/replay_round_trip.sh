# A game played with the keys and the mouse and recorded, then verified
# with no window and watched again: both end on the world the played game
# reported when it was quit.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/options.sh"
e2e_init "$@"
start_xvfb
start_game_with --record "$WORK/game.vkr"
wait_for_game_window
wait_for_frames

# The camera turned and zoomed, the barrel turned, a shot charged and fired.
xdotool mousemove_relative -- 40 0
hold_key Right 10
xdotool click 3 mousemove_relative -- -25 3
xdotool keydown Return
await "the power bar" power_bar_shown
xdotool keyup Return
await "the shot (the bar gone)" power_bar_gone
# Return held while the shell flies charges unseen; the bar shows once the turn has passed.
xdotool keydown Return
await "the next turn's power bar" power_bar_shown
xdotool keyup Return
await "the second shot" power_bar_gone
xdotool mousemove_relative -- -30 0 click 1 key Escape
wait_for_exit
[ "$STATUS" = 0 ] || fail "the recorded game ended with status $STATUS: $(cat "$WORK/err.txt")"
played=$(cat "$WORK/out.txt")
[[ "$played" =~ ^frames\ [0-9]+\ hash\ [0-9a-f]{16}$ ]] || fail "the recorded game reported \"$played\""
echo "played: $played, $(stat -c %s "$WORK/game.vkr") bytes recorded"
expect_verifies "$WORK/game.vkr"

start_game_with --replay "$WORK/game.vkr"
wait_for_game_window
wait_for_exit_while_drawing
[ "$STATUS" = 0 ] || fail "the replay ended with status $STATUS: $(cat "$WORK/err.txt")"
[ "$(cat "$WORK/out.txt")" = "$played" ] || fail "the replay reported \"$(cat "$WORK/out.txt")\", the game \"$played\""
echo "ok"
