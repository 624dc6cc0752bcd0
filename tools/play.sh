#!/usr/bin/env bash
# Starts the game in its folder. With no display, plays a demo in a virtual
# screen instead: guided play with the computer at every unit's keys, one
# round to its result, with a screenshot every few pictures.
set -u
build=${1:-build}
game_dir="$build/game"
[ -x "$game_dir/vorlakin" ] || { echo "The game is not built: run 'make build'."; exit 1; }

if [ -n "${DISPLAY:-}" ]; then
    cd "$game_dir" && exec ./vorlakin
fi

echo "No display (DISPLAY is not set): the computer plays a round of guided play against itself in a virtual screen (Xvfb) instead, without sound."
# The game harness: a private Xvfb, the game in a copy of its folder, waits on its pictures.
. "$(dirname "$0")/../tests/lib/game.sh"
. "$(dirname "$0")/../tests/lib/options.sh"
. "$(dirname "$0")/../tests/lib/guided.sh"
e2e_init "$game_dir/vorlakin" "$game_dir"
shots=${DEMO_SHOTS:-$build/shots}
rm -rf "$shots"
mkdir -p "$shots"

# A world whose game of the computer against itself is short: about 1600
# steps, 15 seconds of guided play.
DEMO_SEED=3
# Pictures between two screenshots: about a second on this renderer.
SHOT_FRAMES=${DEMO_SHOT_FRAMES:-60}

start_xvfb
start_game_with --guided --computer all --rounds 1 --seed "$DEMO_SEED"
wait_for_game_window
wait_for_frames
n=0
shoot() {
    screenshot "$shots/$(printf %03d $n).png"
    n=$((n + 1))
}
# Screenshots until the round's result is up; Return then ends the match.
while ! result_shown; do
    shoot
    wait_for_more_frames $SHOT_FRAMES || break
done
if ! game_ended; then
    shoot
    hold_key Return 3
fi
wait_for_exit
echo "The game ended with status $STATUS after $n screenshots."
echo "Screenshots: $(cd "$shots" && pwd)/ (000.png to $(printf %03d $((n - 1))).png, every $SHOT_FRAMES pictures; the last shows the result)"
