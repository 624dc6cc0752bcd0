#!/usr/bin/env bash
# Starts the game in its folder. With no display, plays a short demo in a
# virtual screen instead: two shots, with screenshots of their flight.
set -u
build=${1:-build}
game_dir="$build/game"
[ -x "$game_dir/vorlakin" ] || { echo "The game is not built: run 'make build'."; exit 1; }

if [ -n "${DISPLAY:-}" ]; then
    cd "$game_dir" && exec ./vorlakin
fi

echo "No display (DISPLAY is not set): playing a short demo in a virtual screen (Xvfb) instead, without sound."
# The game harness: a private Xvfb, the game in a copy of its folder, waits on its frames.
. "$(dirname "$0")/../tests/lib/game.sh"
e2e_init "$game_dir/vorlakin" "$game_dir"
shots="$build/shots"
rm -rf "$shots"
mkdir -p "$shots"

# Column 404 of the screen: where the power bar ends at half of a full charge.
HALF_CHARGE_COLUMN=404
# Frames between two screenshots of a shot's flight: about 0.4 s at full speed.
SHOT_FRAMES=30

# One turn: swing the barrel towards the left end of its range, charge to
# half power (held until the bar shows it, however slowly the game draws),
# release, and keep a screenshot every SHOT_FRAMES frames while the shot
# flies and lands.
play_turn() {
    local turn=$1 i fired
    hold_key Left 30
    xdotool keydown Return
    await "half-charged power bar" power_bar_longer_than $HALF_CHARGE_COLUMN
    screenshot "$shots/turn$turn-charging.png"
    xdotool keyup Return
    await "shot (the power bar gone)" power_bar_gone
    fired=$(frames_shown)
    for i in $(seq -w 1 15); do
        wait_for_frames $((fired + 10#$i * SHOT_FRAMES))
        screenshot "$shots/turn$turn-$i.png"
    done
}

start_xvfb
start_game
wait_for_window
wait_for_frames
screenshot "$shots/start.png"
# The view starts over the top of the planet, wherever the first unit stands;
# when the turn passes it follows the next unit, so the second shot is in view.
play_turn 1
play_turn 2
xdotool key Escape
wait_for_exit
echo "The game ended with status $STATUS."
echo "Screenshots: $(cd "$shots" && pwd)/ (start.png, then turn1-*.png and turn2-*.png every $SHOT_FRAMES frames)"
