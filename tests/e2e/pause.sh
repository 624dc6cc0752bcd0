# A pause is taken at a step, in the classic game with options and in guided
# play alike: P freezes the picture, P again moves it, and Escape while
# paused ends the game with status 0 and a recording that verifies.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/options.sh"
e2e_init "$@"
start_xvfb

for way in classic guided; do
    extra=()
    [ "$way" = guided ] && extra=(--guided)
    start_game_with --window --size 800x600 --seed 77 --no-music --record "$WORK/$way.vkr" "${extra[@]}"
    wait_for_game_window
    wait_for_frames
    xdotool windowfocus --sync "$WINDOW" >/dev/null 2>&1

    # Something of the game's own before the pause: the barrel turned.
    hold_key Right 20
    xdotool key p
    pause_watching
    await "$way: the picture standing still after P" picture_still
    xdotool key p
    resume_watching
    await "$way: the picture moving again after a second P" picture_moving
    hold_key Left 10

    xdotool key p
    pause_watching
    await "$way: the picture standing still after P again" picture_still
    xdotool key Escape
    wait_for_exit_status 0
    expect_verifies "$WORK/$way.vkr"
    echo "ok: $way: paused, resumed, paused and left, and the recording verifies ($PLAYED)"
done
echo "ok"
