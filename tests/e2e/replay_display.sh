# Watching a replay in the real window: it opens on the screen it was
# recorded on (here windows of sizes other than the default, with no screen
# option given to the replay), its caption says "replay" and who played, and
# a guided replay's display says "Replay" and names the computer's units as
# the computer's. Both replays end on the recorded game's line.
# E2E_SHOTS=DIR keeps the screenshots.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/options.sh"
e2e_init "$@"
start_xvfb

# window_size_is WxH: the game's window has that size.
window_size_is() {
    LAST_SEEN=$(xdotool getwindowgeometry "$WINDOW" 2>/dev/null | awk '/Geometry/ { print $2 }')
    [ "$LAST_SEEN" = "$1" ]
}

# replay_banner_shown: the display's "Replay" line, its amber text the only
# such colour in the window's top left corner.
replay_banner_shown() {
    import -window "$WINDOW" -crop 200x50+0+0 -depth 8 rgb:"$WORK/banner.rgb" 2>/dev/null || return 1
    local amber
    amber=$(od -An -tu1 -v -w3 "$WORK/banner.rgb" |
        awk '$1 > 230 && $2 > 180 && $2 < 240 && $3 < 120 { n++ } END { print n + 0 }')
    LAST_SEEN="$amber amber pixels in the top left corner"
    [ "$amber" -ge 20 ]
}

# record_until_closed ARG...: plays a recorded game with those options for a
# few seconds, closes its window, and keeps the line it ended with in PLAYED.
record_until_closed() {
    start_game_with "$@"
    wait_for_game_window
    wait_for_frames 300
    request_close
    wait_for_exit_status 0
    PLAYED=$(cat "$WORK/out.txt")
}

# A guided game of the computer against itself at the easy level, in an
# 800x600 window.
record_until_closed --guided --computer all --level easy --seed 3 --window --size 800x600 --no-sound \
    --record "$WORK/guided.vkr"
start_game_with --replay "$WORK/guided.vkr" --no-sound
wait_for_game_window
await "the recorded 800x600 window" window_size_is 800x600
await "the replay's caption" caption_reads "Vorlakin replay - world 3 - unit 1 (computer, easy)"
await "the display's Replay line" replay_banner_shown
[ -n "${E2E_SHOTS:-}" ] && mkdir -p "$E2E_SHOTS" && import -window "$WINDOW" "$E2E_SHOTS/replay-guided.png"
wait_for_exit_while_drawing
[ "$STATUS" = 0 ] || fail "the guided replay ended with status $STATUS: $(cat "$WORK/err.txt")"
[ "$(cat "$WORK/out.txt")" = "$PLAYED" ] || fail "the replay reported \"$(cat "$WORK/out.txt")\", the game \"$PLAYED\""
echo "ok: guided replay, $PLAYED"

# A classic game, a person against the computer at unit 2, in a 640x480
# window: the caption alone says it is a replay.
record_until_closed --computer 2 --seed 5 --window --size 640x480 --no-sound --record "$WORK/classic.vkr"
start_game_with --replay "$WORK/classic.vkr" --speed 4 --no-sound
wait_for_game_window
await "the recorded 640x480 window" window_size_is 640x480
await "the replay's caption" caption_reads "Vorlakin replay - world 5 - unit 1 (person)"
wait_for_frames 20
[ -n "${E2E_SHOTS:-}" ] && import -window "$WINDOW" "$E2E_SHOTS/replay-classic.png"
wait_for_exit_while_drawing
[ "$STATUS" = 0 ] || fail "the classic replay ended with status $STATUS: $(cat "$WORK/err.txt")"
[ "$(cat "$WORK/out.txt")" = "$PLAYED" ] || fail "the replay reported \"$(cat "$WORK/out.txt")\", the game \"$PLAYED\""
echo "ok: classic replay at speed 4, $PLAYED"
