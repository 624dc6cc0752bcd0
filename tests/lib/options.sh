# Shared by the end-to-end scripts of a start with options. Source it after
# game.sh.

# start_game_with ARG...: start_game in a copy of the game folder, with options.
# Its frames are counted as start_game's are, but not watched: a start with
# options may pause, and a paused game rightly shows no new frame.
start_game_with() {
    [ -f "$FRAME_COUNTER" ] ||
        fail "no frame counter at $FRAME_COUNTER: build the frame_counter target, or name its folder in E2E_TOOLS"
    make_game_copy
    rm -f "$FRAME_FILE"
    (cd "$GAME_COPY" && E2E_FRAME_FILE=$FRAME_FILE exec "$GAME_EXE" "$@" </dev/null >"$WORK/out.txt" 2>"$WORK/err.txt") &
    GAME_PID=$!
}

# With any option the caption carries the world's number.
game_window_mapped() {
    WINDOW=$(xdotool search --onlyvisible --name '^Vorlakin( - world [0-9]+)?$' 2>/dev/null | head -n 1)
    [ -n "$WINDOW" ]
}

wait_for_game_window() {
    await "window of the game" game_window_mapped
}

# wait_for_exit_status STATUS: the game ends with that status.
wait_for_exit_status() {
    wait_for_exit
    [ "$STATUS" = "$1" ] || fail "status $STATUS, expected $1: $(cat "$WORK/out.txt" "$WORK/err.txt")"
}
