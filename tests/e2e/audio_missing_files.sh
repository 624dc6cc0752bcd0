# Missing or unreadable sounds and music are not reported: with no Music
# folder, and with every effect file missing, empty, truncated or random
# bytes, the game runs, prints nothing and ends normally on Escape.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/audio.sh"
e2e_init "$@"
start_xvfb

EFFECTS="Fire Wind Imploze Voda Potlesk Strom0 Strom1 Strom2 Strom3 Strom4"

# random_bytes FILE COUNT: the same bytes on every run (sox -R seeds its noise repeatably).
random_bytes() {
    sox -R -n -t raw -r 8000 -e signed-integer -b 8 -c 1 "$1" synth "$(awk -v n="$2" 'BEGIN { print n / 8000 }')" whitenoise
}

# fill_folder KIND: the game copy with every effect (and track) of that kind.
fill_folder() {
    local kind=$1 name n=0
    make_game_copy
    rm -rf "$GAME_COPY"/*.wav "$GAME_COPY/Music"
    make_wav "$WORK/whole.wav" 1 sine 440
    for name in $EFFECTS; do
        local file="$GAME_COPY/$name.wav"
        case $kind in
            missing) ;;
            empty) : >"$file" ;;
            # Cut inside the header and inside the samples, by turns.
            truncated) head -c $((n % 2 ? 3000 : 30)) "$WORK/whole.wav" >"$file" ;;
            random) random_bytes "$file" $((1000 + 700 * n)) ;;
        esac
        n=$((n + 1))
    done
    # Unreadable tracks as well, where there is something to corrupt.
    case $kind in
        truncated)
            mkdir "$GAME_COPY/Music"
            make_ogg "$WORK/whole.ogg" 1 sine 440
            for n in 1 2 3 4 5; do head -c $((n * 700)) "$WORK/whole.ogg" >"$GAME_COPY/Music/Track$n.ogg"; done ;;
        random)
            mkdir "$GAME_COPY/Music"
            for n in 1 2 3 4 5; do random_bytes "$GAME_COPY/Music/Track$n.ogg" $((n * 900)); done ;;
    esac
}

for kind in missing empty truncated random; do
    fill_folder "$kind"
    start_game "$GAME_COPY"
    wait_for_window
    wait_for_frames
    # It goes on drawing.
    wait_for_more_frames 10 || fail "$kind sounds: the game ended by itself: $(cat "$WORK/err.txt")"
    xdotool key Escape
    wait_for_exit
    [ "$STATUS" = 0 ] || fail "$kind sounds: Escape gave status $STATUS"
    [ ! -s "$WORK/out.txt" ] || fail "$kind sounds: the game printed: $(cat "$WORK/out.txt")"
    rm -rf "$GAME_COPY"
done
echo "ok"
