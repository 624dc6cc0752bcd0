# Sound files far too large to be real are skipped like unreadable ones, and
# the game starts as promptly as ever: a valid track with 200 MB of zeros
# appended (the mixer would scan that tail for many minutes before the window
# opens) as every track, and a 200 MB WAV (900 MB once loaded) as the wind.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/audio.sh"
e2e_init "$@"
start_xvfb

# le32 N: N as four little-endian bytes.
le32() {
    printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)))"
}

huge=$((200 * 1024 * 1024))
make_game_copy
rm -rf "$GAME_COPY/Music" "$GAME_COPY/Wind.wav"
mkdir "$GAME_COPY/Music"
make_ogg "$WORK/track.ogg" 1 sine 440
for i in 1 2 3 4 5; do
    cp "$WORK/track.ogg" "$GAME_COPY/Music/Track$i.ogg"
    truncate -s "+$huge" "$GAME_COPY/Music/Track$i.ogg"  # sparse: the zeros take no disk
done
# A plain 16-bit stereo WAV header saying 200 MB of samples follow, then
# those samples as sparse zeros: silence, but a real file of that size.
{
    printf 'RIFF'; le32 $((36 + huge)); printf 'WAVEfmt '; le32 16
    printf '\001\000\002\000'; le32 22050; le32 $((22050 * 4)); printf '\004\000\020\000'
    printf 'data'; le32 "$huge"
} >"$GAME_COPY/Wind.wav"
truncate -s $((44 + huge)) "$GAME_COPY/Wind.wav"
soxi "$GAME_COPY/Wind.wav" >/dev/null 2>&1 || fail "the test's own WAV is not valid"

start_game "$GAME_COPY"
wait_for_window
wait_for_frames

# Nor was the big WAV read (the mixer reads a WAV whole before playing it):
# all the game has read so far, libraries and sounds included, is far less.
read_bytes=$(awk '/^rchar:/ { print $2 }' "/proc/$GAME_PID/io")
[ "$read_bytes" -lt $((huge / 2)) ] || fail "the game read $read_bytes bytes: the huge files were loaded"

xdotool key Escape
wait_for_exit
[ "$STATUS" = 0 ] || fail "Escape gave status $STATUS: $(cat "$WORK/err.txt")"
[ ! -s "$WORK/out.txt" ] || fail "the game printed: $(cat "$WORK/out.txt")"
echo "ok"
