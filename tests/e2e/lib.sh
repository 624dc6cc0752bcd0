# Shared by the end-to-end scripts: a private Xvfb, the game started in a
# copy of its folder, and small checks. Source it; call e2e_init "$@" first.
set -u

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
    if ldd "$GAME_EXE" | grep -q libasan; then
        local real=${3:-$GAME_EXE}
        GAME_EXE=$WORK/vorlakin
        cat >"$GAME_EXE" <<WRAPPER
#!/bin/sh
export LSAN_OPTIONS="suppressions=$(readlink -f "$(dirname "${BASH_SOURCE[0]}")")/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LD_PRELOAD="$(gcc -print-file-name=libasan.so) /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so\${GAME_PRELOAD:+ \$GAME_PRELOAD}"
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
    local i n
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for i in $(seq 100); do
        n=$(head -n 1 "$WORK/display" 2>/dev/null)
        if [ -n "$n" ] && DISPLAY=:$n xdpyinfo >/dev/null 2>&1; then
            export DISPLAY=:$n
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    fail "no Xvfb display could be started: $(cat "$WORK/xvfb.log")"
}

# A private copy of the game folder (symlinked files), so a test may remove
# or replace sounds without touching the build.
make_game_copy() {
    GAME_COPY="$WORK/game"
    mkdir -p "$GAME_COPY"
    local f
    for f in "$GAME_DIR"/*; do
        [ -e "$f" ] && ln -s "$f" "$GAME_COPY/$(basename "$f")"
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

# Waits until a window named Vorlakin is mapped; sets WINDOW.
wait_for_window() {
    local i
    for i in $(seq 150); do
        WINDOW=$(xdotool search --onlyvisible --name '^Vorlakin$' 2>/dev/null | head -n 1)
        [ -n "$WINDOW" ] && return 0
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before its window showed: $(cat "$WORK/out.txt" "$WORK/err.txt")"
        sleep 0.1
    done
    fail "no window named Vorlakin appeared"
}

# wait_for_exit SECONDS: waits for the game to end; sets STATUS.
wait_for_exit() {
    local limit=$1 i
    for i in $(seq $((limit * 10))); do
        if ! kill -0 "$GAME_PID" 2>/dev/null; then
            wait "$GAME_PID"
            STATUS=$?
            GAME_PID=
            return 0
        fi
        sleep 0.1
    done
    fail "the game did not end within $limit s"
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
    local i changes=0
    import -window root -depth 8 rgb:"$WORK/frame-a.rgb" 2>/dev/null || fail "screen grab failed"
    for i in $(seq 100); do
        sleep 0.2
        import -window root -depth 8 rgb:"$WORK/frame-b.rgb" 2>/dev/null || fail "screen grab failed"
        if cmp -s "$WORK/frame-a.rgb" "$WORK/frame-b.rgb"; then
            changes=0
        else
            changes=$((changes + 1))
        fi
        if [ "$changes" -ge 2 ]; then
            rm -f "$WORK"/frame-?.rgb
            return 0
        fi
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before drawing: $(cat "$WORK/err.txt")"
        mv "$WORK/frame-b.rgb" "$WORK/frame-a.rgb"
    done
    fail "the picture did not change for 20 s: no frames drawn"
}

# pixel FILE X Y: the colour there as "R G B", 0 to 255.
pixel() {
    convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r)] %[fx:int(255*p{'"$2,$3"'}.g)] %[fx:int(255*p{'"$2,$3"'}.b)]' info:
}
