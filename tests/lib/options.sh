# Shared by the end-to-end scripts of a start with options. Source it after
# game.sh.

# start_game_with ARG...: start_game in a copy of the game folder, with options.
# Its frames are counted as start_game's are, but not watched: a start with
# options may pause, and a paused game rightly shows no new frame.
start_game_with() {
    GAME_ARGS=("$@")
    start_game
    GAME_ARGS=()
}

# With any option the caption carries the world's number; a replay's says so
# and names who played as its file does (or nobody).
game_window_mapped() {
    local who='( \((player|computer|person|computer, (easy|normal|hard))\))?'
    WINDOW=$(xdotool search --onlyvisible --name "^Vorlakin( replay)?( - world [0-9]+( - unit [1-4]$who)?)?\$" 2>/dev/null | head -n 1)
    [ -n "$WINDOW" ]
}

# caption_reads TEXT: the game's window has that caption now.
caption_reads() {
    LAST_SEEN=$(xdotool getwindowname "$WINDOW" 2>/dev/null)
    [ "$LAST_SEEN" = "$1" ]
}

wait_for_game_window() {
    await "window of the game" game_window_mapped
}

# wait_for_exit_status STATUS: the game ends with that status.
wait_for_exit_status() {
    wait_for_exit
    [ "$STATUS" = "$1" ] || fail "status $STATUS, expected $1: $(cat "$WORK/out.txt" "$WORK/err.txt")"
}

# expect_verifies FILE: the game just played (and recorded into FILE) said
# "frames N hash H" on its output; --verify FILE, with no display, must say
# the same with status 0. Sets PLAYED.
expect_verifies() {
    local verified status
    PLAYED=$(cat "$WORK/out.txt")
    verified=$(DISPLAY= "$GAME_EXE" --verify "$1" 2>"$WORK/verify.err")
    status=$?
    [ "$status" = 0 ] || fail "verify ended with status $status: $(cat "$WORK/verify.err")"
    [ "$verified" = "$PLAYED" ] || fail "verify reported \"$verified\", the game \"$PLAYED\""
}

# A pause seen from outside. picture_still: no frame shown for a second and
# the same picture; picture_moving: a different picture 5 frames later.
# While paused the harness's stall check is off: a paused game rightly shows
# no new frame (pause_watching; resume_watching turns it on again).
grab_raw() {
    import -window root rgb:"$1"
}
picture_still() {
    local before after
    before=$(frames_shown)
    grab_raw "$WORK/still-a.rgb"
    sleep 1
    grab_raw "$WORK/still-b.rgb"
    after=$(frames_shown)
    LAST_SEEN="frames $before then $after"
    [ "$before" = "$after" ] && cmp -s "$WORK/still-a.rgb" "$WORK/still-b.rgb"
}
picture_moving() {
    grab_raw "$WORK/moving-a.rgb"
    wait_for_more_frames 5
    grab_raw "$WORK/moving-b.rgb"
    ! cmp -s "$WORK/moving-a.rgb" "$WORK/moving-b.rgb"
}
pause_watching() { GAME_WATCHED=; }
resume_watching() { GAME_WATCHED=1; FRAMES_SEEN_AT=$SECONDS; }
