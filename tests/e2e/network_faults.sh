# A network game on a poor link and one that loses a player, on 127.0.0.1.
# Through a relay that delays, reorders, duplicates and drops datagrams, host
# and guest still end on the same world. A guest killed mid-game is noticed
# by the host, whose computer takes over its units; the host plays on to the
# end, and its recording verifies to the world it ended on.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/net.sh"
e2e_init "$@"
start_xvfb
net_init

# A short game of the computer against itself (about 1900 steps), and a
# longer one (about 5000) that outlasts the host's wait for a silent guest.
SHORT_SEED=1
LONG_SEED=2
# A poor link, each way: 80 ms +- 20 ms, 5 % lost, 2 % doubled.
RELAY_LINK=(--delay-ms 80 --jitter-ms 20 --loss 0.05 --duplicate 0.02 --seed 11)
# Frames the host shows before its guest is killed: some seconds of play.
KILL_AFTER_FRAMES=200

started=$SECONDS
net_host host --players 2 --seed "$SHORT_SEED" --computer all --record "$WORK/host.vkr"
start_relay "$PORT" "${RELAY_LINK[@]}"
net_start guest --join "127.0.0.1:$RELAY_PORT" --computer all --record "$WORK/guest.vkr"
net_expect_exit host 0
net_expect_exit guest 0
stop_relay
played=$(net_played host) || exit 1
[ "$(net_played guest)" = "$played" ] || net_fail "the host ended on \"$played\", the guest on \"$(cat "$WORK/guest.out")\""
echo "ok: through the relay both ended on \"$played\" in $((SECONDS - started)) s"
echo "    ${RELAY_SUMMARY#lossy_relay: }"
net_expect_verifies guest "$WORK/guest.vkr"
echo "ok: the guest's recording verifies to it"

started=$SECONDS
net_host host --players 2 --seed "$LONG_SEED" --computer all --record "$WORK/host.vkr"
net_start guest --join "127.0.0.1:$PORT" --computer all
net_await_line host "player 2 joined"
net_await_frames host "$KILL_AFTER_FRAMES"
net_kill guest
killed_at=$SECONDS
net_await_line host "player 2 left"
echo "ok: the host noticed within $((SECONDS - killed_at)) s: $(grep -F "player 2 left" "$WORK/host.err")"
net_await_line host "the computer plays player 2's units"
echo "ok: $(grep -F "the computer plays" "$WORK/host.err")"
net_expect_exit host 0
net_expect_verifies host "$WORK/host.vkr"
echo "ok: the host played on to \"$(net_played host)\" in $((SECONDS - started)) s, and its recording verifies to it"
