# Audio helpers for the end-to-end scripts, on top of lib.sh: test sounds made
# with sox at test time, and measurements of the mixed output that SDL's disk
# driver writes. Source after lib.sh and e2e_init.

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

# audio_rms START SECONDS [SOX EFFECT...]: the RMS amplitude (0 to 1) of the
# output in that stretch, after the given effects (e.g. sinc 2300-2700 to
# keep one band).
audio_rms() {
    local start=$1 seconds=$2
    shift 2
    sox -t raw -r "$AUDIO_RATE" -e signed-integer -b 16 -c 2 -L "$AUDIO_RAW" -n \
        trim "$start" "$seconds" "$@" stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }'
}

# at_least A B: true when the number A >= B.
at_least() {
    awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'
}
