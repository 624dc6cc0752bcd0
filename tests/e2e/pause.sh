# A pause is taken at a step, in the classic game with options and in guided
# play alike: P freezes the picture, P again moves it, and Escape while
# paused ends the game with status 0 and a recording that verifies.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/options.sh"
e2e_init "$@"
start_xvfb

grab_raw() {
    import -window root rgb:"$1"
}
# No frame is shown for a second and the picture is the same.
picture_still() {
    local before after
    before=$(frames_shown)
    grab_raw "$WORK/still-a.rgb"
    sleep 1
    grab_raw "$WORK/still-b.rgb"
    after=$(frames_shown)
    LAST_SEEN="frames $before then $after"
    [ "$before" = "$after" ] && cmp -s "$WORK/still-a.rgb" "$WORK/still-b.rgb"
}
picture_moving() {
    grab_raw "$WORK/moving-a.rgb"
    wait_for_more_frames 5
    grab_raw "$WORK/moving-b.rgb"
    ! cmp -s "$WORK/moving-a.rgb" "$WORK/moving-b.rgb"
}
# The harness's stall check is off while paused: a paused game rightly shows no frame.
pause_watching() { GAME_WATCHED=; }
resume_watching() { GAME_WATCHED=1; FRAMES_SEEN_AT=$SECONDS; }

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
