# The harness that runs the real game: a private Xvfb, the game started in a
# copy of its folder, and small checks. Shared by the end-to-end and install
# tests, the soak, `make play`'s demo and the real-game benchmarks.
# Source it; call e2e_init "$@" first.
set -u

# How long any wait lasts before it counts as a failure. Generous: under the
# sanitizers on a busy machine the game may draw only a few frames a second,
# and start-up alone can take tens of seconds.
E2E_DEADLINE=${E2E_DEADLINE:-120}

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
e2e_init() {
    GAME_EXE=$(readlink -f "$1")
    GAME_DIR=$(readlink -f "$2")
    WORK=$(mktemp -d /tmp/vorlakin-e2e.XXXXXX)
    XVFB_PID=
    GAME_PID=
    trap e2e_cleanup EXIT
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    # The compat layer's scaling pass costs frames on llvmpipe and is not needed at 1280x1024.
    export SDL12COMPAT_OPENGL_SCALING=0
    # A sanitizer build: report leaks of the game's own, not of system libraries.
    # Mesa's driver stays loaded so that its leaks keep a name to suppress.
    # Only the game gets these, through a wrapper, so the test's own tools run as usual.
    # A caller's own preload for the game (GAME_PRELOAD) comes after the sanitizer's runtime, which must be first.
    if is_sanitizer_build "$GAME_EXE"; then
        local real=${3:-$GAME_EXE}
        local runtime
        runtime=$(sanitizer_runtime_preload "$GAME_EXE")
        GAME_EXE=$WORK/vorlakin
        cat >"$GAME_EXE" <<WRAPPER
#!/bin/sh
export LSAN_OPTIONS="suppressions=$(readlink -f "$(dirname "${BASH_SOURCE[0]}")")/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LD_PRELOAD="${runtime:+$runtime }/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so\${GAME_PRELOAD:+ \$GAME_PRELOAD}"
exec "$real" "\$@"
WRAPPER
        chmod +x "$GAME_EXE"
    elif [ -n "${3:-}" ]; then
        GAME_EXE=$3
    fi
}

e2e_cleanup() {
    [ -n "$GAME_PID" ] && kill -9 "$GAME_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb at 1280x1024x24 on a display number it picks itself (so that
# tests running side by side never share one) and exports DISPLAY.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_until "$E2E_DEADLINE" xvfb_answers || fail "no Xvfb display could be started: $(cat "$WORK/xvfb.log")"
}

# xvfb_answers: true once our Xvfb named its display and answers on it; then DISPLAY is set.
xvfb_answers() {
    local n
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb ended: $(cat "$WORK/xvfb.log")"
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
# of the game folder), output in $WORK/out.txt.
start_game() {
    local dir=${1:-}
    if [ -z "$dir" ]; then make_game_copy; dir=$GAME_COPY; fi
    (cd "$dir" && exec "$GAME_EXE" </dev/null >"$WORK/out.txt" 2>"$WORK/err.txt") &
    GAME_PID=$!
}

# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds; false when
# SECONDS pass first, or when the game (if one runs) ends while waiting.
# The one way these scripts wait: never a fixed sleep and a single look.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    while :; do
        "$@" && return 0
        game_ended && return 1
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# await WHAT COMMAND...: wait_until with the common deadline, failing the test
# with WHAT in the message, and what COMMAND last saw if it set LAST_SEEN.
await() {
    local what=$1
    shift
    LAST_SEEN=
    wait_until "$E2E_DEADLINE" "$@" && return 0
    game_ended && fail "the game ended while waiting for $what: $(cat "$WORK/out.txt" "$WORK/err.txt" 2>/dev/null)"
    fail "no $what within $E2E_DEADLINE s${LAST_SEEN:+ (last seen: $LAST_SEEN)}"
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

# wait_for_exit [SECONDS]: waits for the game to end; sets STATUS.
wait_for_exit() {
    local limit=${1:-$E2E_DEADLINE}
    wait_until "$limit" game_ended || fail "the game did not end within $limit s"
    wait "$GAME_PID"
    STATUS=$?
    GAME_PID=
}

# wait_for_exit_while_drawing: waits for the game to end, however long that
# takes, as long as it keeps drawing; fails when the picture stands still for
# the common deadline. Looks every few seconds: grabs cost the game frames.
wait_for_exit_while_drawing() {
    grab_raw "$WORK/frame-a.rgb"
    while ! game_ended; do
        sleep 2
        wait_until "$E2E_DEADLINE" picture_changed || game_ended ||
            fail "the picture stood still for $E2E_DEADLINE s: the game stopped drawing"
    done
    rm -f "$WORK"/frame-?.rgb
    wait_for_exit
}

picture_changed() {
    grab_raw "$WORK/frame-b.rgb"
    cmp -s "$WORK/frame-a.rgb" "$WORK/frame-b.rgb" && return 1
    mv "$WORK/frame-b.rgb" "$WORK/frame-a.rgb"
}

# screenshot FILE: the whole screen as a PNG.
screenshot() {
    import -window root "$1" 2>/dev/null || fail "screenshot failed"
}

# distinct_colours FILE: how many different colours the picture holds.
distinct_colours() {
    convert "$1" -format '%k' info:
}

# wait_for_frames: waits until the main loop is drawing (the rim ripples, so
# the picture keeps changing: two changes in a row, since the window's first
# showing is a change too); keys sent before that reach the game only at its
# first frame, all together. Raw grabs compared byte for byte: cheap on a
# busy machine, where encoding pictures takes seconds.
wait_for_frames() {
    FRAME_CHANGES=0
    grab_raw "$WORK/frame-a.rgb"
    await "change of the picture (frames drawn)" picture_changed_twice
    rm -f "$WORK"/frame-?.rgb
}

grab_raw() {
    import -window root -depth 8 rgb:"$1" 2>/dev/null || fail "screen grab failed"
}

picture_changed_twice() {
    grab_raw "$WORK/frame-b.rgb"
    if cmp -s "$WORK/frame-a.rgb" "$WORK/frame-b.rgb"; then
        FRAME_CHANGES=0
    else
        FRAME_CHANGES=$((FRAME_CHANGES + 1))
    fi
    mv "$WORK/frame-b.rgb" "$WORK/frame-a.rgb"
    [ "$FRAME_CHANGES" -ge 2 ]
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
