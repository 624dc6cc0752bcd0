# The computer at the keys in the real game: a game it plays against itself
# ends by itself; a person's turn against it comes back after the computer's
# turns; and the game recorded with the computer verifies without it.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/options.sh"
e2e_init "$@"
start_xvfb

# A world whose game of the computer against itself is short (about 1600
# frames; ComputerSourceTest plays it too).
DEMO_SEED=3
# Frames within which that game ends: its few turns take a few hundred
# frames each; this is a count, so the machine's speed does not matter.
DEMO_FRAMES=6000

# game_ended_before_frame N: the game is over, or fails the test once it has
# shown N frames still going.
game_ended_before_frame() {
    game_ended && return 0
    frames_reached "$1" && fail_with_game "the game was still going at frame $1"
    return 1
}

started=$SECONDS
start_game_with --computer all --seed "$DEMO_SEED" --window --size 1280x1024 --no-sound
wait_for_game_window
await "the game's end, within $DEMO_FRAMES frames" game_ended_before_frame $DEMO_FRAMES
wait_for_exit_status 0
echo "ok: the computer played world $DEMO_SEED to its end in $(frames_shown) frames, $((SECONDS - started)) s"

# A person at unit 1 against the computer at 2, 3 and 4, recorded. In this
# world unit 1 lives to its next turn whether its shot is charged for 35 or
# 48 frames (ComputerSourceTest plays the same).
PERSON_SEED=37
started=$SECONDS
start_game_with --computer 2,3,4 --seed "$PERSON_SEED" --window --size 1280x1024 --no-sound --record "$WORK/game.vkr"
wait_for_game_window
await "unit 1's turn" caption_reads "Vorlakin - world $PERSON_SEED - unit 1 (player)"
hold_key Left 20
hold_key Return 40 || fail "the game ended during the person's charge"
await "the shot (the bar gone)" power_bar_gone
await "the computer's turn" caption_reads "Vorlakin - world $PERSON_SEED - unit 2 (computer)"
await "unit 1's turn again" caption_reads "Vorlakin - world $PERSON_SEED - unit 1 (player)"
xdotool key Escape
wait_for_exit_status 0
echo "ok: unit 1's turn came back after the computer's turns, $((SECONDS - started)) s"
expect_verifies "$WORK/game.vkr"
echo "ok: the recorded game verified without the computer: $PLAYED"
