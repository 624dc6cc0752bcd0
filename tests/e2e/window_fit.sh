# A window asked for with no size, under a window manager on the harness's
# 1280x1024 screen: it fits with its title bar, its bottom edge on the
# screen, in the classic picture's shape. The pointer is the game's while
# the window has the focus (put back at its middle), and free once another
# window has it.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/options.sh"
e2e_init "$@"
start_xvfb

openbox >"$WORK/openbox.log" 2>&1 &
OPENBOX_PID=$!
OTHER_PID=
trap 'kill "$OPENBOX_PID" 2>/dev/null; [ -n "$OTHER_PID" ] && kill "$OTHER_PID" 2>/dev/null; e2e_cleanup' EXIT
window_manager_running() {
    kill -0 "$OPENBOX_PID" 2>/dev/null || fail "openbox ended: $(cat "$WORK/openbox.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
await "window manager" window_manager_running

start_game_with --window --seed 4242 --no-sound
wait_for_game_window
wait_for_frames

# window_place: the game's window's left, top, width and height on the screen.
window_place() {
    xwininfo -id "$WINDOW" 2>/dev/null |
        awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
             /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
fits_under_its_title_bar() {
    read -r X Y W H <<<"$(window_place)"
    LAST_SEEN="${W}x${H} at $X,$Y"
    [ "$W" -lt 1280 ] && [ "$((W * 1024))" = "$((H * 1280))" ] &&
        [ "$Y" -gt 0 ] && [ "$((Y + H))" -le 1024 ] && [ "$((X + W))" -le 1280 ]
}
await "a window of the classic shape on the screen, below its title bar" fits_under_its_title_bar
# The picture's bottom row is on the screen: the planet's surface, not black.
bottom_drawn() {
    import -window root -crop "${W}x1+${X}+$((Y + H - 1))" -depth 8 "$WORK/bottom.png" 2>/dev/null ||
        fail "screen grab failed"
    LAST_SEEN="brightest $(convert "$WORK/bottom.png" -format '%[fx:int(255*maxima)]' info:)"
    [ "${LAST_SEEN#brightest }" -gt 40 ]
}
await "the picture's bottom edge drawn on the screen" bottom_drawn
[ -n "${E2E_SHOTS:-}" ] && mkdir -p "$E2E_SHOTS" && screenshot "$E2E_SHOTS/window_fit.png"
echo "ok: ${W}x${H} at $X,$Y"

# pointer_at X Y: xdotool finds the pointer there.
pointer_at() {
    LAST_SEEN=$(xdotool getmouselocation 2>/dev/null | sed 's/ screen.*//')
    [ "$LAST_SEEN" = "x:$1 y:$2" ]
}
CENTRE_X=$((X + W / 2))
CENTRE_Y=$((Y + H / 2))
xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
xdotool mousemove 20 20
await "the pointer put back in the focused window" pointer_at "$CENTRE_X" "$CENTRE_Y"
echo "ok: the pointer is the focused game's"

# Another window takes the focus: the pointer stays where it is moved.
xmessage -geometry +0+0 "another window" >/dev/null 2>&1 &
OTHER_PID=$!
other_window_mapped() {
    OTHER=$(xdotool search --onlyvisible --name '^xmessage$' 2>/dev/null | head -n 1)
    [ -n "$OTHER" ]
}
await "another window" other_window_mapped
xdotool windowactivate --sync "$OTHER" >/dev/null 2>&1
xdotool mousemove 30 40
wait_for_more_frames 30 || fail "the game ended"
pointer_at 30 40 || fail "the pointer was taken back while the window had no focus: $LAST_SEEN"
xdotool mousemove "$CENTRE_X" 50
wait_for_more_frames 30 || fail "the game ended"
pointer_at "$CENTRE_X" 50 || fail "the pointer was taken back over the unfocused window: $LAST_SEEN"
echo "ok: the pointer is free while another window has the focus"

xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
await "the pointer the game's again with the focus" pointer_at "$CENTRE_X" "$CENTRE_Y"
xdotool key Escape
wait_for_exit_status 0
echo "ok"
