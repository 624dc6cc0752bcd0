# The soak: the real game in a real window under a private Xvfb, game after
# game, fed seeded random X input until enough frames have been shown; the
# game running when the total is reached is asked to close through its window.
# Fails on any sanitizer report, an exit status other than 0, or a game that
# stops drawing.
#
#   soak.sh sanitized BUILD_DIR FRAMES SEED   a sanitizer build; leaks checked at each exit
#   soak.sh memory    BUILD_DIR FRAMES SEED   a release build; resident memory sampled
#
# Game n (from 0) plays the world of seed SEED*1000+n, with input seed the same.
. "$(dirname "$0")/../../lib/game.sh"
[ $# = 4 ] || { echo "usage: soak.sh sanitized|memory BUILD_DIR FRAMES SEED" >&2; exit 2; }
MODE=$1
BUILD_DIR=$(readlink -f "$2")
TARGET_FRAMES=$3
SEED=$4
TOOLS=$BUILD_DIR/tests/e2e
e2e_init "$BUILD_DIR/game/vorlakin" "$BUILD_DIR/game"
DRIVER_PID=
soak_cleanup() {
    [ -n "$DRIVER_PID" ] && kill "$DRIVER_PID" 2>/dev/null && wait "$DRIVER_PID" 2>/dev/null
    e2e_cleanup
}
trap soak_cleanup EXIT

# A game that shows no new frame for E2E_STALL_LIMIT (the harness's 120 s)
# has hung; frames come at 6 a second or more even under sanitizers on a
# machine loaded 8 times over. The soak as a whole runs as long as its
# frames take.
E2E_SCRIPT_LIMIT=$((7 * 24 * 3600))
SAMPLE_SECONDS=0.5
case $MODE in
    sanitized)
        is_sanitizer_build "$BUILD_DIR/game/vorlakin" || fail "$BUILD_DIR is not a sanitizer build"
        SHOT_GAP=0 ;;
    memory)
        # One shot in so many frames: a game then lasts thousands of frames,
        # long enough for memory that grows with frames or shots to show.
        SHOT_GAP=1000 ;;
    *) fail "unknown mode $MODE" ;;
esac

# Memory: the first sample is taken once the game has settled (sounds
# loaded, the first tracks decoding, the driver's buffers grown), and only
# games that run long enough after it are judged.
WARMUP_FRAMES=300
MEASURED_FRAMES=2000
# Growth allowed from the settled start to the end of a game, and to the peak,
# in kB. A leak of a kilobyte a frame, or of 20 kB a shot, passes it within a
# game of the measured length; the slack is malloc and the driver settling.
GROWTH_LIMIT_KB=2048
PEAK_LIMIT_KB=8192

# The soak's own preload, which the harness's wrapper puts after its own.
export GAME_PRELOAD=$TOOLS/soak_preload.so

rss_of() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null; }

start_xvfb
make_game_copy
started=$SECONDS
total=0 game=0 ended=0 closed=0 judged=0 grew=
while [ "$total" -lt "$TARGET_FRAMES" ]; do
    world_seed=$((SEED * 1000 + game))
    export SOAK_WORLD_SEED=$world_seed
    start_game "$GAME_COPY"
    wait_for_window
    close_at=$((TARGET_FRAMES - total))
    "$TOOLS/soak_input" "$world_seed" "$FRAME_FILE" "$WINDOW" "$close_at" "$SHOT_GAP" >"$WORK/input.txt" 2>&1 &
    DRIVER_PID=$!

    rss_start= rss_start_frame=0 rss_peak=0 rss_end= rss_end_frame=0
    while ! game_ended; do
        note_progress
        frames=${FRAMES:-0}
        [ $((SECONDS - FRAMES_SEEN_AT)) -lt "$E2E_STALL_LIMIT" ] ||
            fail_with_game "game $((game + 1)) (world seed $world_seed) showed no new frame for $((SECONDS - FRAMES_SEEN_AT)) s"
        if [ "$MODE" = memory ] && [ "$frames" -ge $WARMUP_FRAMES ]; then
            rss=$(rss_of "$GAME_PID")
            if [ -n "$rss" ]; then
                [ -z "$rss_start" ] && rss_start=$rss rss_start_frame=$frames
                [ "$rss" -gt "$rss_peak" ] && rss_peak=$rss
                rss_end=$rss rss_end_frame=$frames
            fi
        fi
        sleep $SAMPLE_SECONDS
    done
    wait_for_exit
    kill "$DRIVER_PID" 2>/dev/null
    wait "$DRIVER_PID"
    DRIVER_PID=

    frames=$(frames_shown)
    how="played to its end"
    if grep -q "window closed" "$WORK/input.txt"; then
        how="closed at frame $close_at"
        closed=$((closed + 1))
    else
        ended=$((ended + 1))
    fi
    total=$((total + frames))
    game=$((game + 1))
    line="game $game: world and input seed $world_seed, $frames frames, $how"
    if [ "$MODE" = memory ] && [ -n "$rss_start" ]; then
        line="$line; VmRSS kB at frame $rss_start_frame $rss_start, peak $rss_peak, at frame $rss_end_frame $rss_end"
    fi
    echo "$line"

    if grep -qE 'ERROR: [A-Za-z]+Sanitizer|runtime error:|SUMMARY: [A-Za-z]+Sanitizer' "$WORK/err.txt"; then
        cat "$WORK/err.txt" >&2
        fail "game $game (world seed $world_seed): sanitizer report"
    fi
    [ "$STATUS" = 0 ] || fail "game $game (world seed $world_seed) ended with status $STATUS: $(tail -n 20 "$WORK/err.txt")"
    [ "$frames" -gt 0 ] || fail "game $game (world seed $world_seed) showed no frame"

    if [ "$MODE" = memory ] && [ -n "$rss_start" ] && [ $((rss_end_frame - rss_start_frame)) -ge $MEASURED_FRAMES ]; then
        judged=$((judged + 1))
        [ $((rss_end - rss_start)) -le $GROWTH_LIMIT_KB ] ||
            grew="$grew game $game grew $((rss_end - rss_start)) kB over $((rss_end_frame - rss_start_frame)) frames;"
        [ $((rss_peak - rss_start)) -le $PEAK_LIMIT_KB ] ||
            grew="$grew game $game peaked $((rss_peak - rss_start)) kB above its start;"
    fi
done
# Judged once every game has been printed, so that the figures are all seen.
if [ "$MODE" = memory ]; then
    [ "$judged" -gt 0 ] || fail "no game ran $MEASURED_FRAMES frames past its warm-up: memory not judged"
    [ -z "$grew" ] || fail "resident memory grew:$grew"
fi
echo "soak ($MODE) ok: $total frames, $game games ($ended played to their end, $closed closed), seed $SEED, $((SECONDS - started)) s"
