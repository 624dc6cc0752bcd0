# Music rotates for the whole run: five one-second tracks keep the output
# sounding, track after track, the game stays alive and answers Escape with
# 0. A track switch waits for the next frame, so the gaps between tracks
# grow as the machine slows down: the test counts tracks heard in the
# output, however long they take to come.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/audio.sh"
e2e_init "$@"
use_disk_audio
start_xvfb

# Only music in the output: no effects, and a Music folder of our own.
make_game_copy
rm -rf "$GAME_COPY"/*.wav "$GAME_COPY/Music"
mkdir "$GAME_COPY/Music"
for i in 1 2 3 4 5; do
    make_ogg "$GAME_COPY/Music/Track$i.ogg" 1 sine $((300 + 100 * i))
done

HEARD=0.02     # RMS of music at half volume is far above it; silence is 0
STRETCH=0.1    # seconds: the output is judged in stretches of this length
TRACKS=10      # ten tracks heard: the rotation went on nine times
# A one-second track sounds in at most 11 stretches (partly in the first and
# the last), so more than 11 per track heard before means one more track.
LOUD_NEEDED=$((11 * TRACKS))

# music_heard_enough: counts the loud stretches of the output written since
# the last look (whole stretches only, away from the growing end).
CHECKED=0
LOUD=0
music_heard_enough() {
    local upto
    upto=$(awk -v s="$(audio_seconds)" -v w=$STRETCH 'BEGIN { printf "%.1f\n", int(s / w) * w - w }')
    if at_least "$upto" "$(plus "$CHECKED" $STRETCH)"; then
        LOUD=$((LOUD + $(audio_loud_count $HEARD "$CHECKED" "$upto" $STRETCH)))
        CHECKED=$upto
    fi
    LAST_SEEN="$LOUD loud stretches of $STRETCH s in $CHECKED s of output"
    [ "$LOUD" -gt "$LOUD_NEEDED" ]
}

start_game "$GAME_COPY"
wait_for_window
await "$TRACKS music tracks in the output" music_heard_enough
game_ended && fail "the game ended: $(cat "$WORK/err.txt")"

xdotool key Escape
wait_for_exit
[ "$STATUS" = 0 ] || fail "Escape gave status $STATUS"
[ ! -s "$WORK/out.txt" ] || fail "the game printed: $(cat "$WORK/out.txt")"
echo "ok"
