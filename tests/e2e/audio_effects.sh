# The effects reach the speakers: the wind sounds from start-up on and keeps
# looping, and the shot's sound follows the release of Return. Each sound is
# a tone of its own, found in the recorded output by its band. Every moment
# is placed by how much output had been written when the test saw it, so
# the game may draw as few frames a second as it likes.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/audio.sh"
e2e_init "$@"
use_disk_audio
start_xvfb

make_game_copy
rm -rf "$GAME_COPY"/*.wav "$GAME_COPY/Music"
make_wav "$GAME_COPY/Wind.wav" 1.5 sine 200 vol 0.3
make_wav "$GAME_COPY/Fire.wav" 0.8 sine 2500 vol 0.4
WIND_BAND="sinc -t 40 150-250"  # a narrow transition, or the filter eats the low tone
FIRE_BAND="sinc 2300-2700"
HEARD=0.03  # RMS of a tone that sounds; silence and the other tone stay far below
STRETCH=0.1 # seconds: each tone is judged over stretches of this length
# A sound started at some moment is written after what is already mixed: up
# to a mixer buffer (2048 frames at 22050 Hz) and the resampler's, the
# driver's and stdio's buffers later. Generous: 0.5 s.
LATENCY=0.5

start_game "$GAME_COPY"
wait_for_window
shown=$(audio_seconds)  # the wind was started before the window was made
wait_for_frames
xdotool keydown Return
await "power bar while Return is held" power_bar_shown
xdotool keyup Return
released=$(audio_seconds)  # the game cannot have fired before this
await "end of the power bar after Return was released" power_bar_gone
fired=$(audio_seconds)     # the game had fired by this
end=$(plus "$fired" 2)     # the shot's sound whole, and the wind after it
await "output up to $end s" audio_reaches "$end"
game_ended && fail "the game ended after the shot: $(cat "$WORK/err.txt")"
xdotool key Escape
wait_for_exit
[ "$STATUS" = 0 ] || fail "Escape gave status $STATUS"

# The wind from before the first frame to the end, without a gap.
wind_from=$(audio_onset $HEARD 0 "$end" $STRETCH $WIND_BAND)
[ -n "$wind_from" ] || fail "no wind at all in $end s of output"
at_least "$(plus "$shown" $LATENCY)" "$wind_from" ||
    fail "the wind began at $wind_from s of the output, after the window showed at $shown s"
gaps=$(audio_quiet_stretches $HEARD "$wind_from" "$end" $STRETCH $WIND_BAND | head -n 3 | xargs)
[ -z "$gaps" ] || fail "the wind stopped looping: silent at $gaps s (it began at $wind_from s, the run ends at $end s)"

# Nothing in the fire band until Return is released (the charge makes no
# sound), then the tone once the game has fired.
fire_quiet=$(audio_peak 0 "$released" $STRETCH $FIRE_BAND)
fire_shot=$(audio_peak "$released" "$(plus "$fired" 1)" $STRETCH $FIRE_BAND)
at_least "$fire_shot" $HEARD ||
    fail "no fire sound between the release at $released s and $fired s + 1 s (RMS $fire_shot, before it $fire_quiet)"
at_least "$fire_shot" "$(awk -v q="$fire_quiet" 'BEGIN { print 10 * q }')" ||
    fail "the fire band was not quiet before the release at $released s (RMS $fire_quiet, after it $fire_shot)"
echo "ok"
