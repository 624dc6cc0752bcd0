# Music rotates for the whole run: five one-second tracks keep the output
# sounding for ten seconds, the game stays alive and answers Escape with 0.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/lib_audio.sh"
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

start_game "$GAME_COPY"
wait_for_window
start=$(audio_seconds)
for second in $(seq 14); do
    sleep 1
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after ${second} s of music: $(cat "$WORK/err.txt")"
done
end=$(audio_seconds)
at_least "$(awk -v a="$end" -v b="$start" 'BEGIN { print a - b }')" 12 ||
    fail "only $start to $end s of output in 14 s: the audio stalled"

xdotool key Escape
wait_for_exit 10
[ "$STATUS" = 0 ] || fail "Escape gave status $STATUS"

# A track lasts one second, so a second with no music means the rotation
# stopped. Tracks switch between frames, so one that ends while the world is
# still being generated leaves a gap: look at the last ten seconds only.
for k in $(seq 1 10); do
    at=$(awk -v e="$end" -v k="$k" 'BEGIN { print e - 0.5 - k }')
    rms=$(audio_rms "$at" 1)
    at_least "$rms" 0.02 || fail "no music at $at s of the output (RMS $rms; the run ended at $end s)"
done
[ ! -s "$WORK/out.txt" ] || fail "the game printed: $(cat "$WORK/out.txt")"
echo "ok"
