# The real game in a real X server: the window opens full screen with its
# caption, frames are drawn, keys reach the game, Escape and closing end it.
. "$(dirname "$0")/lib.sh"
e2e_init "$@"
start_xvfb

# Escape ends the game with status 0.
start_game
wait_for_window
geometry=$(xdotool getwindowgeometry "$WINDOW")
echo "$geometry" | grep -q '1280x1024' || fail "window is not 1280x1024: $geometry"
sleep 1
screenshot "$WORK/first.png"
colours=$(distinct_colours "$WORK/first.png")
[ "$colours" -gt 50 ] || fail "the frame looks empty ($colours colours)"
xdotool key Escape
wait_for_exit 10
[ "$STATUS" = 0 ] || fail "Escape gave status $STATUS"

# Closing the window ends the game with status 0.
start_game
wait_for_window
sleep 0.5
"$GAME_DIR/../tests/e2e/close_window" "$WINDOW" || fail "could not send the close request"
wait_for_exit 10
[ "$STATUS" = 0 ] || fail "closing the window gave status $STATUS"
echo "ok"
