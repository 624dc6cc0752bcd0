# The real game in a real X server: the window opens full screen with its
# caption, frames are drawn, keys reach the game, Escape and closing end it.
. "$(dirname "$0")/lib.sh"
e2e_init "$@"
start_xvfb

# The power bar's yellow left end, near the top left of the screen.
BAR_X=20
BAR_Y=60
is_yellow() {
    local r g b
    read -r r g b <<<"$(pixel "$1" $BAR_X $BAR_Y)"
    [ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -lt 80 ]
}

start_game
wait_for_window
geometry=$(xdotool getwindowgeometry "$WINDOW")
echo "$geometry" | grep -q '1280x1024' || fail "window is not 1280x1024: $geometry"
wait_for_frames
screenshot "$WORK/first.png"
colours=$(distinct_colours "$WORK/first.png")
[ "$colours" -gt 1000 ] || fail "the frame looks empty ($colours colours)"
is_yellow "$WORK/first.png" && fail "a power bar before any charge"

# The arrows turn the barrel; Return held shows the charge, its release fires.
xdotool keydown Left; sleep 0.3; xdotool keyup Left
xdotool keydown Right; sleep 0.2; xdotool keyup Right
xdotool keydown Return
sleep 0.8
screenshot "$WORK/charging.png"
xdotool keyup Return
sleep 0.5
screenshot "$WORK/fired.png"
is_yellow "$WORK/charging.png" || fail "no power bar while Return is held: $(pixel "$WORK/charging.png" $BAR_X $BAR_Y)"
is_yellow "$WORK/fired.png" && fail "the power bar stayed after Return was released"

# Escape ends the game with status 0.
xdotool key Escape
wait_for_exit 20
[ "$STATUS" = 0 ] || fail "Escape gave status $STATUS: $(cat "$WORK/err.txt")"

# Closing the window ends the game with status 0.
start_game
wait_for_window
wait_for_frames
"$GAME_DIR/../tests/e2e/close_window" "$WINDOW" || fail "could not send the close request"
wait_for_exit 20
[ "$STATUS" = 0 ] || fail "closing the window gave status $STATUS: $(cat "$WORK/err.txt")"
echo "ok"
