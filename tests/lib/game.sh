# The harness that runs the real game: a private Xvfb, the game started in a
# copy of its folder with a frame counter preloaded, waits that know when the
# game has stopped showing frames, and small checks of the picture. Shared by
# the end-to-end and install tests, the soak, `make play`'s demo and the
# real-game benchmarks. Source it; call e2e_init "$@" first.
#
# What a script calls, in the order it usually does:
#   e2e_init GAME_EXE GAME_DIR [LAUNCHER]   start_xvfb   start_game [DIR]
#   wait_for_window                   WINDOW: the game's window, once mapped
#   wait_for_frames [N]               until the game has shown N frames
#   wait_for_more_frames N            until it has shown N more than now
#   hold_key KEY N                    KEY held down while N frames are shown
#   frames_shown                      the count so far
#   await WHAT COMMAND...             until COMMAND succeeds
#   request_close                     a window manager's close request
#   wait_for_exit, wait_for_exit_while_drawing     STATUS: the game's status
set -u

# Limits on waiting, in seconds. What counts is progress: frames shown, as
# the frame counter preloaded into the game (frame_counter.c) reports them.
# Generous, since under the sanitizers on a busy machine the game may show
# only a few frames a second and take tens of seconds to start.
#
# A wait fails once the game has shown no new frame for E2E_STALL_LIMIT
# (before its first frame: since it was started), and where no game is
# watched, once what it waits for has not come for that long;
E2E_STALL_LIMIT=${E2E_STALL_LIMIT:-120}
# once it has lasted E2E_WAIT_LIMIT, however well the game goes on drawing
# (no state a script waits for takes the game more than a minute or two);
E2E_WAIT_LIMIT=${E2E_WAIT_LIMIT:-300}
# and once the script has run E2E_SCRIPT_LIMIT: less than the 900 s CTest
# allows an end-to-end test, so that the report is the harness's own.
E2E_SCRIPT_LIMIT=${E2E_SCRIPT_LIMIT:-840}

# Frames after which the main loop counts as running: what it drew has
# reached the screen, and keys sent now reach it one frame at a time.
FIRST_FRAMES=3

# A sanitizer build, from either compiler: GCC links AddressSanitizer's
# runtime as a library, clang puts it inside the program; both export or
# import its entry point.
is_sanitizer_build() {
    nm -D "$1" 2>/dev/null | grep ' __asan_init$' >/dev/null  # no -q: nm is not cut short
}

# What must come first in LD_PRELOAD for such a build: GCC's runtime library,
# or nothing when the runtime is inside the program.
sanitizer_runtime_preload() {
    if ldd "$1" | grep libasan >/dev/null; then gcc -print-file-name=libasan.so; fi
}

# Usage from a script: e2e_init GAME_EXE GAME_DIR [LAUNCHER]
# An installed game is started through its LAUNCHER, which runs GAME_EXE.
# The harness's own programs (the frame counter, close_window) are taken
# from E2E_TOOLS, by default from the build tree that holds GAME_DIR.
e2e_init() {
    GAME_EXE=$(readlink -f "$1")
    GAME_DIR=$(readlink -f "$2")
    E2E_TOOLS=${E2E_TOOLS:-$GAME_DIR/../tests/lib}
    FRAME_COUNTER=$E2E_TOOLS/frame_counter.so
    WORK=$(mktemp -d /tmp/vorlakin-e2e.XXXXXX)
    # The count is rewritten after every frame: in memory that costs some
    # microseconds, a rename on the disk's file system a third of a millisecond.
    FRAME_DIR=$(mktemp -d /dev/shm/vorlakin-e2e.XXXXXX 2>/dev/null) || FRAME_DIR=$WORK
    FRAME_FILE=$FRAME_DIR/frames
    XVFB_PID=
    GAME_PID=
    GAME_WATCHED=
    GAME_ARGS=()
    LAST_SEEN=
    trap e2e_cleanup EXIT
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    # A settings file of the machine's user would make every start one with options.
    export XDG_CONFIG_HOME="$WORK/config"
    # The compat layer's scaling pass costs frames on llvmpipe and is not needed at 1280x1024.
    export SDL12COMPAT_OPENGL_SCALING=0
    write_game_wrapper "${3:-$GAME_EXE}"
}

# write_game_wrapper PROGRAM: GAME_EXE becomes a wrapper that runs PROGRAM
# with the frame counter preloaded; only the game gets it, so the test's own
# tools run as usual. A sanitizer build also gets its runtime, which must be
# first in LD_PRELOAD, and reports leaks of the game's own, not of system
# libraries (Mesa's driver stays loaded so that its leaks keep a name to
# suppress). A caller's own preload for the game (GAME_PRELOAD) comes last.
write_game_wrapper() {
    local program=$1 preload= settings= runtime
    if is_sanitizer_build "$GAME_EXE"; then
        runtime=$(sanitizer_runtime_preload "$GAME_EXE")
        preload="${runtime:+$runtime }/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so "
        settings="export LSAN_OPTIONS=\"suppressions=$(readlink -f "$(dirname "${BASH_SOURCE[0]}")")/lsan.supp:print_suppressions=0\"
export UBSAN_OPTIONS=\"print_stacktrace=1:halt_on_error=1\""
    fi
    [ -f "$FRAME_COUNTER" ] && preload+=$(readlink -f "$FRAME_COUNTER")
    GAME_EXE=$WORK/vorlakin
    cat >"$GAME_EXE" <<WRAPPER
#!/bin/sh
$settings
export LD_PRELOAD="$preload\${GAME_PRELOAD:+ \$GAME_PRELOAD}"
exec "$program" "\$@"
WRAPPER
    chmod +x "$GAME_EXE"
}

e2e_cleanup() {
    # Waited for, so that the shell does not report the kill.
    [ -n "$GAME_PID" ] && kill -9 "$GAME_PID" 2>/dev/null && wait "$GAME_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK" "$FRAME_DIR"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# fail_with_game MESSAGE: fails with what was last seen of the game: its
# frames, its state, the ends of its output, and a screenshot kept with its
# whole output in a folder that outlives the test.
fail_with_game() {
    local report=$1 kept name
    [ -n "$LAST_SEEN" ] && report+=" (last seen: $LAST_SEEN)"
    if [ -n "$GAME_WATCHED" ]; then
        note_progress
        report+=$'\n'"  frames shown: ${FRAMES_SEEN:-none, the frame counter was never loaded},"
        report+=" unchanged for $((SECONDS - FRAMES_SEEN_AT)) s; the script has run $SECONDS s"
    fi
    if [ -n "$GAME_PID" ] && [ -r "/proc/$GAME_PID/status" ]; then
        report+=$'\n'"  the game, pid $GAME_PID: $(grep '^State:' "/proc/$GAME_PID/status" | tr -s '\t ' ' ')"
    fi
    for name in err out; do
        [ -s "$WORK/$name.txt" ] || continue
        report+=$'\n'"  its std$name, last lines:"$'\n'"$(tail -n 15 "$WORK/$name.txt" | sed 's/^/    /')"
    done
    kept=$(mktemp -d /tmp/vorlakin-e2e-failed.XXXXXX)
    cp "$WORK/out.txt" "$WORK/err.txt" "$kept/" 2>/dev/null
    [ -n "$XVFB_PID" ] && timeout 60 import -window root "$kept/screen.png" 2>/dev/null
    report+=$'\n'"  kept in $kept/: $(ls "$kept" | xargs)"
    fail "$report"
}

# Starts Xvfb at 1280x1024x24 on a display number it picks itself (so that
# tests running side by side never share one) and exports DISPLAY.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    await "Xvfb display" xvfb_answers
}

# xvfb_answers: true once our Xvfb named its display and answers on it; then DISPLAY is set.
xvfb_answers() {
    local n
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb ended: $(cat "$WORK/xvfb.log")"
    LAST_SEEN="Xvfb's log: $(tail -n 3 "$WORK/xvfb.log")"
    n=$(head -n 1 "$WORK/display" 2>/dev/null)
    [ -n "$n" ] && DISPLAY=:$n xdpyinfo >/dev/null 2>&1 || return 1
    export DISPLAY=:$n
}

# A private copy of the game folder (symlinked files), so a test may remove
# or replace sounds without touching the build.
make_game_copy() {
    GAME_COPY="$WORK/game"
    mkdir -p "$GAME_COPY"
    local f
    for f in "$GAME_DIR"/*; do
        # -n: a second copy replaces the Music link instead of writing into the folder it names.
        [ -e "$f" ] && ln -sfn "$f" "$GAME_COPY/$(basename "$f")"
    done
}

# start_game [DIR]: runs the game in the background in DIR (default: a copy
# of the game folder), output in $WORK/out.txt and $WORK/err.txt, its frames
# counted from 0 and watched by every wait until it ends.
start_game() {
    local dir=${1:-}
    [ -f "$FRAME_COUNTER" ] ||
        fail "no frame counter at $FRAME_COUNTER: build the frame_counter target, or name its folder in E2E_TOOLS"
    if [ -z "$dir" ]; then make_game_copy; dir=$GAME_COPY; fi
    rm -f "$FRAME_FILE"
    (cd "$dir" && E2E_FRAME_FILE=$FRAME_FILE exec "$GAME_EXE" "${GAME_ARGS[@]}" </dev/null >"$WORK/out.txt" 2>"$WORK/err.txt") &
    GAME_PID=$!
    GAME_WATCHED=1
    FRAMES_SEEN=
    FRAMES_SEEN_AT=$SECONDS
}

# read_frames: FRAMES becomes the count of frames the game has shown; empty
# until the frame counter is loaded.
read_frames() {
    FRAMES=
    { read -r FRAMES <"$FRAME_FILE"; } 2>/dev/null
}

# frames_shown: the count of frames the game has shown, 0 before the first.
frames_shown() {
    read_frames
    echo "${FRAMES:-0}"
}

# note_progress: reads the count, and notes when it was last seen to change.
note_progress() {
    read_frames
    if [ "$FRAMES" != "$FRAMES_SEEN" ]; then
        FRAMES_SEEN=$FRAMES
        FRAMES_SEEN_AT=$SECONDS
    fi
}

# await WHAT COMMAND...: runs COMMAND until it succeeds. Fails the test, with
# WHAT in the message and what COMMAND last saw if it set LAST_SEEN, when the
# game ends first, when it stops showing new frames, or at the limits above.
# The one way these scripts wait: never a fixed sleep and a single look.
await() {
    local what=$1 started=$SECONDS
    shift
    LAST_SEEN=
    while :; do
        "$@" && return 0
        # Looked at once more: the game may have ended just after the look,
        # and its end may be what is awaited.
        game_ended && { "$@" && return 0; fail_with_game "the game ended while waiting for $what"; }
        if [ -n "$GAME_WATCHED" ]; then
            note_progress
            [ $((SECONDS - FRAMES_SEEN_AT)) -lt "$E2E_STALL_LIMIT" ] ||
                fail_with_game "the game showed no new frame for $((SECONDS - FRAMES_SEEN_AT)) s while waiting for $what"
        else
            [ $((SECONDS - started)) -lt "$E2E_STALL_LIMIT" ] ||
                fail "no $what within $E2E_STALL_LIMIT s${LAST_SEEN:+ (last seen: $LAST_SEEN)}"
        fi
        [ $((SECONDS - started)) -lt "$E2E_WAIT_LIMIT" ] || fail_with_game "no $what within $E2E_WAIT_LIMIT s"
        [ "$SECONDS" -lt "$E2E_SCRIPT_LIMIT" ] ||
            fail_with_game "the script reached its limit of $E2E_SCRIPT_LIMIT s while waiting for $what"
        sleep 0.2
    done
}

# game_ended: true when a game was started and is no longer running.
game_ended() {
    [ -n "$GAME_PID" ] && ! kill -0 "$GAME_PID" 2>/dev/null
}

window_mapped() {
    WINDOW=$(xdotool search --onlyvisible --name '^Vorlakin$' 2>/dev/null | head -n 1)
    [ -n "$WINDOW" ]
}

# Waits until a window named Vorlakin is mapped; sets WINDOW.
wait_for_window() {
    await "window named Vorlakin" window_mapped
}

# frames_reached N: the game has shown N frames or more.
frames_reached() {
    read_frames
    LAST_SEEN="frame ${FRAMES:-none}"
    [ "${FRAMES:-0}" -ge "$1" ]
}

frames_reached_or_game_ended() {
    frames_reached "$1" || game_ended
}

# wait_for_frames [N]: waits until the game has shown N frames since it was
# started, by default FIRST_FRAMES: keys sent before its main loop runs
# reach it only at its first frame, all together.
wait_for_frames() {
    local want=${1:-$FIRST_FRAMES}
    await "frame $want" frames_reached "$want"
}

# wait_for_more_frames N: waits until the game has shown N frames more than
# now; false when it ended first.
wait_for_more_frames() {
    read_frames
    local want=$((${FRAMES:-0} + $1))
    await "frame $want" frames_reached_or_game_ended "$want"
    ! game_ended
}

# hold_key KEY N: holds KEY down (an xdotool key name) until the game has
# shown N frames since. The first of them may have read its input before
# the key came, so from N = 2 on the game sees the key down in at least one
# frame. False when the game ended meanwhile.
hold_key() {
    local going
    xdotool keydown "$1"
    wait_for_more_frames "$2"
    going=$?
    xdotool keyup "$1"
    return "$going"
}

# request_close: asks the game's window to close, as a window manager's
# close button does.
request_close() {
    "$E2E_TOOLS/close_window" "$WINDOW" || fail "could not send the close request"
}

# wait_for_exit: waits for the game to end, which must come within
# E2E_STALL_LIMIT of its last frame; sets STATUS.
wait_for_exit() {
    await "the end of the game" game_ended
    wait "$GAME_PID"
    STATUS=$?
    GAME_PID=
    GAME_WATCHED=
}

# wait_for_exit_while_drawing: the same, however long the game takes as long
# as it keeps showing new frames; only the script's limit holds.
wait_for_exit_while_drawing() {
    local E2E_WAIT_LIMIT=$E2E_SCRIPT_LIMIT
    wait_for_exit
}

# screenshot FILE: the whole screen as a PNG.
screenshot() {
    import -window root "$1" 2>/dev/null || fail "screenshot failed"
}

# distinct_colours FILE: how many different colours the picture holds.
distinct_colours() {
    convert "$1" -format '%k' info:
}

# pixel FILE X Y: the colour there as "R G B", 0 to 255.
pixel() {
    convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r)] %[fx:int(255*p{'"$2,$3"'}.g)] %[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

# The power bar, near the top left: it grows to the right from a fixed start
# (column 11 of 1280), yellow there and shading to red at its other end,
# which lies at column 876 at full charge. Rows 41 to 79.
BAR_ROW=60
BAR_START=14        # just inside the yellow end, whatever the bar's length
BAR_BEFORE=5        # left of the start: never the bar
BAR_BEYOND_FULL=882 # right of a full charge's end: never the bar

# grab_bar_row: the screen's row through the bar, raw, into $WORK/bar.rgb.
grab_bar_row() {
    import -window root -crop "1280x1+0+$BAR_ROW" -depth 8 rgb:"$WORK/bar.rgb" 2>/dev/null ||
        fail "screen grab failed"
    LAST_SEEN="before the start $(bar_pixel $BAR_BEFORE), at the start $(bar_pixel $BAR_START)"
    LAST_SEEN+=", beyond a full charge's end $(bar_pixel $BAR_BEYOND_FULL)"
}

# bar_pixel X: the grabbed row's colour at column X, as "R G B".
bar_pixel() {
    od -An -tu1 -j $(($1 * 3)) -N 3 "$WORK/bar.rgb" | awk '{ print $1, $2, $3 }'
}

# Bar colours: full red and little blue (yellow at the start, red at the end).
bar_colour_at() {
    local r g b
    read -r r g b <<<"$(bar_pixel "$1")"
    [ "$r" -gt 200 ] && [ "$b" -lt 80 ]
}

bar_yellow_at() {
    local r g b
    read -r r g b <<<"$(bar_pixel "$1")"
    [ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -lt 80 ]
}

# power_bar_shown: the bar is drawn, starting at its yellow end. Its length
# depends on how many frames saw Return held, so it is not looked at.
power_bar_shown() {
    grab_bar_row
    bar_yellow_at $BAR_START && ! bar_colour_at $BAR_BEFORE
}

# bar_end: the last column of the bar drawn in the grabbed row (0 when none).
bar_end() {
    od -An -tu1 -v -w3 "$WORK/bar.rgb" |
        awk -v start=$BAR_START '{ c = NR - 1 } c >= start && !($1 > 200 && $3 < 80) { exit } c >= start { end = c } END { print end + 0 }'
}

# power_bar_longer_than COLUMN: the bar, from its yellow start, now ends
# right of COLUMN, and not beyond the end of a full charge.
power_bar_longer_than() {
    power_bar_shown && [ "$(bar_end)" -gt "$1" ] && ! bar_colour_at $BAR_BEYOND_FULL
}

power_bar_gone() {
    grab_bar_row
    ! bar_colour_at $BAR_START
}
