# The effects reach the speakers: the wind sounds from the very start and
# keeps looping, and the shot's sound follows the release of Return. Each
# sound is a tone of its own, found in the recorded output by its band.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/lib_audio.sh"
e2e_init "$@"
use_disk_audio
start_xvfb

make_game_copy
rm -rf "$GAME_COPY"/*.wav "$GAME_COPY/Music"
make_wav "$GAME_COPY/Wind.wav" 1.5 sine 200 vol 0.3
make_wav "$GAME_COPY/Fire.wav" 0.8 sine 2500 vol 0.4
WIND_BAND="sinc -t 40 150-250"  # a narrow transition, or the filter eats the low tone
FIRE_BAND="sinc 2300-2700"

start_game "$GAME_COPY"
wait_for_window
wait_for_frames
xdotool keydown Return
sleep 0.6
charged=$(audio_seconds)
xdotool keyup Return
released=$(audio_seconds)
sleep 2
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after the shot: $(cat "$WORK/err.txt")"
xdotool key Escape
wait_for_exit 10
[ "$STATUS" = 0 ] || fail "Escape gave status $STATUS"

# rms_at START SECONDS BAND...: the output's RMS in that band, from START.
rms_at() {
    local start=$1 seconds=$2
    shift 2
    audio_rms "$(awk -v s="$start" 'BEGIN { print (s < 0 ? 0 : s) }')" "$seconds" "$@"
}
before() { awk -v s="$1" -v d="$2" 'BEGIN { print s - d }'; }

wind_first=$(rms_at 0 0.5 $WIND_BAND)
wind_late=$(rms_at "$released" 1.5 $WIND_BAND)
at_least "$wind_first" 0.03 || fail "no wind in the first half second (RMS $wind_first)"
at_least "$wind_late" 0.03 || fail "the wind stopped looping (RMS $wind_late after the shot)"

# Nothing in the fire band until Return is released (the charge makes no
# sound), then the tone within the next buffers of output.
fire_quiet=$(rms_at "$(before "$charged" 2)" 2 $FIRE_BAND)
fire_shot=$(rms_at "$(before "$released" 0.1)" 0.9 $FIRE_BAND)
at_least "$fire_shot" 0.03 || fail "no fire sound after the release (RMS $fire_shot, before it $fire_quiet)"
at_least "$fire_shot" "$(awk -v q="$fire_quiet" 'BEGIN { print 10 * q }')" ||
    fail "the fire band was not quiet before the release (RMS $fire_quiet, after it $fire_shot)"
echo "ok"
