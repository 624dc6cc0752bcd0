# The game in an 800x600 window under a window manager: the window has that
# size and the picture its own shape, with black bars left and right;
# Alt+Enter makes it full screen and back; P pauses and resumes; the caption
# names the world.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/options.sh"
e2e_init "$@"
start_xvfb

openbox >"$WORK/openbox.log" 2>&1 &
OPENBOX_PID=$!
trap 'kill "$OPENBOX_PID" 2>/dev/null; e2e_cleanup' EXIT
window_manager_running() {
    kill -0 "$OPENBOX_PID" 2>/dev/null || fail "openbox ended: $(cat "$WORK/openbox.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
await "window manager" window_manager_running

start_game_with --window --size 800x600 --seed 4242
wait_for_game_window
# The world's number from the start; whose turn it is once the game runs.
await "the caption with the world and the turn" caption_reads "Vorlakin - world 4242 - unit 1 (player)"
echo "ok: caption"

# window_size_is WxH: xwininfo reports that size for the game's window.
window_size_is() {
    LAST_SEEN=$(xwininfo -id "$WINDOW" 2>/dev/null | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
    [ "$LAST_SEEN" = "$1" ]
}
await "an 800x600 window" window_size_is 800x600
wait_for_frames

# brightest X Y W H: the largest channel value, 0 to 255, in that part of the window.
grab_window() {
    import -window "$WINDOW" -depth 8 "$WORK/window.png" 2>/dev/null || fail "window grab failed"
}
brightest() {
    convert "$WORK/window.png" -crop "$3x$4+$1+$2" +repage -depth 8 -format '%[fx:int(255*maxima)]' info:
}
# The picture is 750x600 in the middle: columns 0-24 and 775-799 are bars,
# and the picture reaches both of them (the planet's surface fills its lower corners).
letterboxed_800x600() {
    grab_window
    LAST_SEEN="bars $(brightest 0 0 25 600) $(brightest 775 0 25 600), picture's edges $(brightest 25 0 5 600) $(brightest 770 0 5 600)"
    [ "$(brightest 0 0 25 600)" = 0 ] && [ "$(brightest 775 0 25 600)" = 0 ] &&
        [ "$(brightest 25 0 5 600)" -gt 40 ] && [ "$(brightest 770 0 5 600)" -gt 40 ]
}
await "the picture letterboxed in 800x600" letterboxed_800x600
echo "ok: window"

# Alt+Enter: full screen at the screen's size, and back.
xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
xdotool key alt+Return
await "full screen at 1280x1024 after Alt+Enter" window_size_is 1280x1024
full_screen_drawn() {
    grab_window
    LAST_SEEN="left edge $(brightest 0 0 5 1024), right edge $(brightest 1275 0 5 1024)"
    [ "$(brightest 0 0 5 1024)" -gt 40 ] && [ "$(brightest 1275 0 5 1024)" -gt 40 ]
}
await "the picture over the whole screen" full_screen_drawn
xdotool key alt+Return
await "the 800x600 window back after Alt+Enter" window_size_is 800x600
await "the picture letterboxed in 800x600 again" letterboxed_800x600
echo "ok: Alt+Enter"

# P: the ocean's rim moves every frame; paused, no frame is drawn and the
# picture stands still (lib/options.sh).
xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
xdotool key p
pause_watching
await "the picture standing still after P" picture_still
xdotool key p
resume_watching
await "the picture moving again after a second P" picture_moving
echo "ok: pause"

# Escape quits while paused.
xdotool key Pause
pause_watching
await "the picture standing still after Pause" picture_still
xdotool key Escape
wait_for_exit_status 0
echo "ok"
