#!/usr/bin/env bash
# Starts the game in its folder. With no display, plays a demo in a virtual
# screen instead: the computer at every unit's keys, a whole game, with a
# screenshot every few frames until it ends.
set -u
build=${1:-build}
game_dir="$build/game"
[ -x "$game_dir/vorlakin" ] || { echo "The game is not built: run 'make build'."; exit 1; }

if [ -n "${DISPLAY:-}" ]; then
    cd "$game_dir" && exec ./vorlakin
fi

echo "No display (DISPLAY is not set): the computer plays a game against itself in a virtual screen (Xvfb) instead, without sound."
# The game harness: a private Xvfb, the game in a copy of its folder, waits on its frames.
. "$(dirname "$0")/../tests/lib/game.sh"
. "$(dirname "$0")/../tests/lib/options.sh"
e2e_init "$game_dir/vorlakin" "$game_dir"
shots="$build/shots"
rm -rf "$shots"
mkdir -p "$shots"

# A world whose game of the computer against itself is short: about 1600 frames.
DEMO_SEED=3
# Frames between two screenshots: about half a second at full speed.
SHOT_FRAMES=60

start_xvfb
start_game_with --computer all --seed "$DEMO_SEED"
wait_for_game_window
wait_for_frames
n=0
while :; do
    screenshot "$shots/$(printf %03d $n).png"
    n=$((n + 1))
    wait_for_more_frames $SHOT_FRAMES || break
done
wait_for_exit
echo "The game ended with status $STATUS after $n screenshots."
echo "Screenshots: $(cd "$shots" && pwd)/ (000.png to $(printf %03d $((n - 1))).png, every $SHOT_FRAMES frames)"
