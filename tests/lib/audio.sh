# Audio helpers for the end-to-end scripts, on top of game.sh: test sounds made
# with sox at test time, and measurements of the mixed output that SDL's disk
# driver writes. Source after game.sh and e2e_init.

# SDL over SDL2 writes the disk driver's file at 44100 Hz whatever the game
# asked for: signed 16-bit little-endian stereo, 4 bytes a frame, in real time.
AUDIO_RATE=44100
AUDIO_BYTES_PER_SECOND=$((AUDIO_RATE * 4))

# use_disk_audio: the game's mixed output goes to $AUDIO_RAW.
use_disk_audio() {
    AUDIO_RAW="$WORK/out.raw"
    export SDL_AUDIODRIVER=disk
    export SDL_DISKAUDIOFILE="$AUDIO_RAW"
}

# make_wav FILE SECONDS SYNTH...: a 16-bit stereo WAV (the mixer refuses
# sox's default 32-bit samples), e.g. make_wav Fire.wav 0.8 sine 2500.
make_wav() {
    local file=$1 seconds=$2
    shift 2
    sox -n -r 22050 -b 16 -c 2 "$file" synth "$seconds" "$@" || fail "sox could not make $file"
}

# make_ogg FILE SECONDS SYNTH...: the same as an Ogg Vorbis track.
make_ogg() {
    local file=$1 seconds=$2
    shift 2
    make_wav "$WORK/track.wav" "$seconds" "$@"
    oggenc -Q -o "$file" "$WORK/track.wav" || fail "oggenc could not make $file"
    rm -f "$WORK/track.wav"
}

# audio_seconds: how much output has been written so far.
audio_seconds() {
    local bytes
    bytes=$(stat -c %s "$AUDIO_RAW" 2>/dev/null || echo 0)
    awk -v b="$bytes" -v r="$AUDIO_BYTES_PER_SECOND" 'BEGIN { printf "%.3f\n", b / r }'
}

# audio_reaches SECONDS: true once the output is that long. The disk driver
# writes in real time only while its thread gets the processor, so tests wait
# for output, never for the clock.
audio_reaches() {
    at_least "$(audio_seconds)" "$1"
}

# audio_envelope FROM TO WINDOW [SOX EFFECT...]: the output from FROM to TO
# seconds cut into whole WINDOW-second stretches, one line each: the
# stretch's start and its RMS amplitude (0 to 1), after the given effects
# (e.g. sinc 2300-2700 to keep one band).
audio_envelope() {
    local from=$1 to=$2 window=$3
    shift 3
    sox -t raw -r "$AUDIO_RATE" -e signed-integer -b 16 -c 2 -L "$AUDIO_RAW" \
        -t raw -e signed-integer -b 16 -c 1 -L - trim "$from" "=$to" remix - "$@" 2>/dev/null |
        od -An -v -td2 -w2 |
        awk -v rate="$AUDIO_RATE" -v window="$window" -v from="$from" '
            BEGIN { size = int(rate * window + 0.5) }
            { sum += $1 * $1 }
            ++n == size { printf "%.3f %.4f\n", from + k++ * window, sqrt(sum / n) / 32768; sum = 0; n = 0 }'
}

# audio_peak FROM TO WINDOW [SOX EFFECT...]: the RMS of the loudest stretch.
audio_peak() {
    audio_envelope "$@" | awk 'BEGIN { peak = 0 } $2 > peak { peak = $2 } END { print peak }'
}

# audio_onset LEVEL FROM TO WINDOW [SOX EFFECT...]: where the first stretch
# at LEVEL or louder starts; nothing when there is none.
audio_onset() {
    local level=$1
    shift
    audio_envelope "$@" | awk -v level="$level" '$2 >= level { print $1; exit }'
}

# audio_quiet_stretches LEVEL FROM TO WINDOW [SOX EFFECT...]: the starts of
# the stretches below LEVEL, one a line.
audio_quiet_stretches() {
    local level=$1
    shift
    audio_envelope "$@" | awk -v level="$level" '$2 < level { print $1 }'
}

# audio_loud_count LEVEL FROM TO WINDOW [SOX EFFECT...]: how many stretches
# are at LEVEL or louder.
audio_loud_count() {
    local level=$1
    shift
    audio_envelope "$@" | awk -v level="$level" '$2 >= level { n++ } END { print n + 0 }'
}

# at_least A B: true when the number A >= B.
at_least() {
    awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'
}

# plus A B: the sum of two numbers of seconds.
plus() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f\n", a + b }'
}
