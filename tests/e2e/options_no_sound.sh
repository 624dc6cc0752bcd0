# --no-sound plays without opening an audio device at all: where the sound
# device cannot be opened, or its driver does not exist, the game still
# starts and draws; without the option it ends as it always has.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/options.sh"
e2e_init "$@"
start_xvfb

# A sound device that writes to a file: opened, it makes the file at once.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/sound.raw"
start_game_with --no-sound
wait_for_game_window
wait_for_frames
[ ! -e "$WORK/sound.raw" ] || fail "--no-sound opened the audio device (it wrote $WORK/sound.raw)"
xdotool key Escape
wait_for_exit_status 0
echo "ok: no device opened"

# A device that cannot be opened: status 1 without the option, a game with it.
export SDL_DISKAUDIOFILE="$WORK/no such folder/sound.raw"
start_game_with --seed 7
wait_for_exit_status 1
[ "$(cat "$WORK/out.txt")" = "Unable to open audio!" ] || fail "no audio device printed: $(cat "$WORK/out.txt")"
start_game_with --seed 7 --no-sound
wait_for_game_window
wait_for_frames
xdotool key Escape
wait_for_exit_status 0
echo "ok: no device to open"

# A sound driver that does not exist: SDL itself will not start with sound.
export SDL_AUDIODRIVER=none
start_game_with --seed 7
wait_for_exit_status 255
grep -q '^Inicializace SDL se nezdarila : ' "$WORK/out.txt" || fail "no sound driver printed: $(cat "$WORK/out.txt")"
start_game_with --seed 7 --no-sound
wait_for_game_window
wait_for_frames
xdotool key Escape
wait_for_exit_status 0
echo "ok"
