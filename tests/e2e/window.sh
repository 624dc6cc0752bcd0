# The real game in a real X server: the window opens full screen with its
# caption, frames are drawn, keys reach the game, Escape and closing end it.
. "$(dirname "$0")/../lib/game.sh"
e2e_init "$@"
start_xvfb

start_game
wait_for_window
geometry=$(xdotool getwindowgeometry "$WINDOW")
echo "$geometry" | grep -q '1280x1024' || fail "window is not 1280x1024: $geometry"
wait_for_frames
screenshot "$WORK/first.png"
colours=$(distinct_colours "$WORK/first.png")
[ "$colours" -gt 1000 ] || fail "the frame looks empty ($colours colours)"
grab_bar_row
bar_colour_at $BAR_START && fail "a power bar before any charge: $LAST_SEEN"

# The arrows turn the barrel; Return held shows the charge, its release fires.
# However few frames the machine draws, the bar starts at its yellow end,
# grows while Return stays down, and is gone once the game has seen the release.
hold_key Left 20
hold_key Right 12
xdotool keydown Return
await "power bar starting at its yellow end while Return is held" power_bar_shown
first_end=$(bar_end)
await "power bar growing past column $first_end while Return is held" power_bar_longer_than "$first_end"
xdotool keyup Return
await "end of the power bar after Return was released" power_bar_gone

# Escape ends the game with status 0.
xdotool key Escape
wait_for_exit
[ "$STATUS" = 0 ] || fail "Escape gave status $STATUS: $(cat "$WORK/err.txt")"

# Closing the window ends the game with status 0.
start_game
wait_for_window
wait_for_frames
request_close
wait_for_exit
[ "$STATUS" = 0 ] || fail "closing the window gave status $STATUS: $(cat "$WORK/err.txt")"
echo "ok"
