# Runs the replay driver in a private Xvfb, in a copy of the game folder so
# that the sounds and music play through the dummy audio device.
. "$(dirname "$0")/../../lib/game.sh"
e2e_init "$@"
E2E_SCRIPT_LIMIT=1740  # CTest allows it 1800 s (replay.cmake)
start_xvfb
start_game
# 1120 frames: seconds in release, up to a quarter of an hour under the
# sanitizers on a busy machine. It may take as long as it goes on showing
# new frames.
wait_for_window
wait_for_exit_while_drawing
cat "$WORK/out.txt"
[ "$STATUS" = 0 ] || fail "the replay ended with status $STATUS: $(tail -n 3 "$WORK/err.txt")"
grep -q '^replay ok' "$WORK/out.txt" || fail "the replay did not report success"
echo "ok"
