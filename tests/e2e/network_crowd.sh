# Three players and a spectator over the network, on 127.0.0.1: the host's,
# two guests' and a spectator's computers each play their own units; the
# spectator comes in mid-game, catches up on the steps so far and follows
# to the end. All four end on the same world, and every recording
# (the spectator's too) verifies to it.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/net.sh"
e2e_init "$@"
start_xvfb
net_init

# A world whose game of the computer against itself lasts about 5000 steps
# (some 45 s at the steady step rate): time enough for a spectator to start
# after the host has played a while.
SEED=2
# Frames the host shows before the spectator starts: a few seconds of play.
SPECTATOR_AFTER_FRAMES=200

started=$SECONDS
net_host host --players 3 --seed "$SEED" --computer all --record "$WORK/host.vkr"
net_start guest2 --join "127.0.0.1:$PORT" --computer all --record "$WORK/guest2.vkr"
net_await_line host "player 2 joined"
net_start guest3 --join "127.0.0.1:$PORT" --computer all --record "$WORK/guest3.vkr"
net_await_line host "player 3 joined"
net_await_frames host "$SPECTATOR_AFTER_FRAMES"
net_start spectator --watch "127.0.0.1:$PORT" --record "$WORK/spectator.vkr"
net_await_line host "a spectator joined"
net_running host || net_fail "the game ended as the spectator joined: a longer game is needed"
echo "ok: the spectator joined after the host's frame $SPECTATOR_AFTER_FRAMES, $((SECONDS - started)) s in"

for side in host guest2 guest3 spectator; do net_expect_exit "$side" 0; done
played=$(net_played host) || exit 1
for side in guest2 guest3 spectator; do
    [ "$(net_played "$side")" = "$played" ] || net_fail "the host ended on \"$played\", $side on \"$(cat "$WORK/$side.out")\""
done
echo "ok: all four ended on \"$played\" in $((SECONDS - started)) s"
for side in host guest2 guest3 spectator; do net_expect_verifies "$side" "$WORK/$side.vkr"; done
echo "ok: the four recordings verify to it"
