# Nothing played that cannot be shown, nothing lost quietly. A size larger
# than the screen is refused before any window or file. A recording that
# fails is said, in the real game: a file that cannot be
# written at the start (a full disk) stops the start with status 1 and no
# window; a disk that fills during the game, and the file swapped for a
# folder during the game, put "recording lost" in the caption, one line on
# the console, and status 3 at the end, with no "frames N" line.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/options.sh"
e2e_init "$@"
start_xvfb

# Larger than the 1280x1024 screen: one line and the hint, status 2, no recording made.
make_game_copy
(cd "$GAME_COPY" && timeout "$E2E_STALL_LIMIT" "$GAME_EXE" --window --size 1281x1024 --record "$WORK/big.vkr" \
    </dev/null >"$WORK/out.txt" 2>"$WORK/err.txt")
rc=$?
[ "$rc" = 2 ] || fail "larger than the screen: status $rc: $(cat "$WORK/out.txt" "$WORK/err.txt")"
[ "$(head -n 1 "$WORK/err.txt")" = "vorlakin: --size 1281x1024 is larger than the screen, 1280x1024" ] ||
    fail "larger than the screen said: $(cat "$WORK/err.txt")"
[ ! -e "$WORK/big.vkr" ] || fail "larger than the screen: a recording was made"
echo "ok: larger than the screen: refused"

# A start that ends inside the platform (no sound device: status 1 from
# there) after the file was opened: a file made for the game goes again, a
# kept one keeps its bytes.
printf 'an earlier game\n' >"$WORK/kept.vkr"
for target in new kept; do
    (cd "$GAME_COPY" && env -u SDL_AUDIODRIVER timeout "$E2E_STALL_LIMIT" "$GAME_EXE" --window --size 800x600 \
        --record "$WORK/$target.vkr" </dev/null >"$WORK/out.txt" 2>"$WORK/err.txt")
    rc=$?
    [ "$rc" = 1 ] && grep -q "Unable to open audio" "$WORK/out.txt" ||
        fail "no sound device, $target file: status $rc: $(cat "$WORK/out.txt" "$WORK/err.txt")"
done
[ ! -e "$WORK/new.vkr" ] || fail "no sound device: the new recording was left behind"
[ "$(cat "$WORK/kept.vkr")" = "an earlier game" ] || fail "no sound device: the kept game was changed"
echo "ok: a start that failed after the file was opened left nothing behind and the kept game as it was"

# A small file system of its own, made full; unmounted before the harness
# removes the work folder.
FULL=$WORK/full
mkdir -p "$FULL"
if ! mount -t tmpfs -o size=64k,mode=0755 vorlakin-e2e "$FULL" 2>"$WORK/mount.err"; then
    echo "skipped: no tmpfs can be mounted here ($(cat "$WORK/mount.err")): the full-disk cases need one"
    FULL=
fi
trap '[ -n "$FULL" ] && umount "$FULL"; e2e_cleanup' EXIT

# fill_up: the tmpfs has no free page left.
fill_up() {
    dd if=/dev/zero of="$FULL/filler.$1" bs=4k 2>/dev/null
    [ "$(stat -f -c %a "$FULL")" = 0 ] || fail "the tmpfs is not full: $(df "$FULL" | tail -n 1)"
}

# expect_lost WHY: the game just played ended with status 3, said once on
# its console that the recording was lost and why, and printed no frame count.
expect_lost() {
    wait_for_exit_status 3
    [ "$(grep -c 'recording lost' "$WORK/err.txt")" = 1 ] || fail "the loss was not said once: $(cat "$WORK/err.txt")"
    grep -qF "$1" "$WORK/err.txt" || fail "the loss was said as: $(cat "$WORK/err.txt")"
    ! grep -q '^frames' "$WORK/out.txt" || fail "a frame count was printed: $(cat "$WORK/out.txt")"
}

caption_says_lost() {
    LAST_SEEN=$(xdotool getwindowname "$WINDOW" 2>/dev/null)
    [[ "$LAST_SEEN" == *" - recording lost" ]]
}

if [ -n "$FULL" ]; then
    # Full at the start: refused before any window, status 1, nothing left behind.
    fill_up start
    make_game_copy
    (cd "$GAME_COPY" && E2E_FRAME_FILE=$FRAME_FILE timeout "$E2E_STALL_LIMIT" "$GAME_EXE" --window --size 800x600 \
        --no-sound --seed 3 --record "$FULL/game.vkr" </dev/null >"$WORK/out.txt" 2>"$WORK/err.txt")
    rc=$?
    [ "$rc" = 1 ] || fail "full at the start: status $rc: $(cat "$WORK/out.txt" "$WORK/err.txt")"
    grep -qF "game.vkr: cannot record the game: No space left on device" "$WORK/err.txt" ||
        fail "full at the start said: $(cat "$WORK/err.txt")"
    [ "$(frames_shown)" = 0 ] || fail "full at the start: a window showed $(frames_shown) frames"
    [ ! -e "$FULL/game.vkr" ] || fail "full at the start: the file was left behind"
    rm "$FULL/filler.start"
    echo "ok: full at the start: status 1, no window"

    # Full during the game: the file's first page is taken at the start, the
    # disk is filled, and the mouse's reads fill the page until a write fails.
    start_game_with --window --size 800x600 --no-sound --seed 3 --record "$FULL/game.vkr"
    wait_for_game_window
    wait_for_frames
    xdotool windowfocus --sync "$WINDOW" >/dev/null 2>&1
    fill_up game
    moves=()
    for i in $(seq 50); do moves+=(mousemove_relative -- 3 0 sleep 0.02 mousemove_relative -- -3 0 sleep 0.02); done
    mouse_fills_the_page() {
        xdotool "${moves[@]}" 2>/dev/null
        caption_says_lost
    }
    await "the caption saying the recording is lost, the disk full" mouse_fills_the_page
    xdotool key Escape
    expect_lost "No space left on device"
    echo "ok: full during the game: caption, one line, status 3 ($(stat -c %s "$FULL/game.vkr") bytes kept)"
fi

# The file swapped for a folder during the game: found within a second or two.
start_game_with --window --size 800x600 --no-sound --seed 3 --record "$WORK/swap.vkr"
wait_for_game_window
wait_for_frames
xdotool windowfocus --sync "$WINDOW" >/dev/null 2>&1
rm "$WORK/swap.vkr"
mkdir "$WORK/swap.vkr"
await "the caption saying the recording is lost, the file a folder" caption_says_lost
echo "caption: $LAST_SEEN"
xdotool key Escape
expect_lost "swap.vkr: the file was replaced by a folder during the game"
echo "ok: swapped for a folder: caption, one line, status 3"
