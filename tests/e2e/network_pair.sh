# Two copies of the game over the network, on 127.0.0.1: a join that finds
# no host; then a host and a guest whose computers play a whole game while
# peers that are not the game knock (another version, a player too many, a
# spectator, random bytes): both sides end on the same world, and each
# side's recording verifies to it.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/net.sh"
e2e_init "$@"
start_xvfb
net_init

# A world whose game of the computer against itself is short: about 1900
# steps, some 20 s at the steady step rate.
SEED=1

# Nobody at the port: the guest gives up after its connection timeout (5 s).
started=$SECONDS
net_start lonely --join "127.0.0.1:$(net_unused_port)"
net_expect_exit lonely "$NET_BROKEN_STATUS"
net_says lonely "no answer from 127.0.0.1:" || net_fail "the lonely guest did not say \"no answer from\""
echo "ok: a join with no host ended with status $NET_BROKEN_STATUS in $((SECONDS - started)) s: $(tail -n 1 "$WORK/lonely.err")"

started=$SECONDS
net_host host --players 2 --seed "$SEED" --computer all --record "$WORK/host.vkr"
# Another version is refused before it takes anything.
answer=$(net_probe hello "$PORT" 0.0-other player)
[ "$answer" = "refused: the game's versions differ" ] || net_fail "another version was answered \"$answer\""
net_says host ": the game's versions differ" || net_fail "the host did not say why it refused another version"
echo "ok: another version: $answer"

net_start guest --join "127.0.0.1:$PORT" --computer all --record "$WORK/guest.vkr"
net_await_line host "player 2 joined"
# The one seat is taken and the game is on: a player more is offered to
# watch, a spectator is let in, and random bytes only cost their sender its
# connection. The host drops that sender without telling it (ENet's reset),
# so the sender hears either a disconnection or nothing: the host's line and
# the game going on are what count.
"$NET_PROBE" garbage "$PORT" 50 7 >"$WORK/garbage.answer" 2>&1 &
garbage_pid=$!
NET_HELPERS+=("$garbage_pid")
answer=$(net_probe hello "$PORT" "$NET_VERSION" player)
[[ "$answer" == "refused: every seat is taken"* ]] || net_fail "a player too many was answered \"$answer\""
net_says host ": every seat is taken" || net_fail "the host did not say why it refused a player too many"
echo "ok: a player too many: $answer"
answer=$(net_probe hello "$PORT" "$NET_VERSION" spectator)
[[ "$answer" == "welcome seat "* ]] || net_fail "a spectator was answered \"$answer\""
echo "ok: a spectator: $answer"
net_await_line host "a bad message from"
net_running host || net_fail "the game ended before the random bytes came: a longer game is needed"
wait "$garbage_pid"
answer=$(tail -n 1 "$WORK/garbage.answer")
[[ "$answer" == disconnected || "$answer" == "no answer" ]] || net_fail "random bytes were answered \"$answer\""
echo "ok: random bytes: $(grep -F "a bad message from" "$WORK/host.err"); the sender heard: $answer"

net_expect_exit host 0
net_expect_exit guest 0
played=$(net_played host) || exit 1
[ "$(net_played guest)" = "$played" ] || net_fail "the host ended on \"$played\", the guest on \"$(cat "$WORK/guest.out")\""
echo "ok: both ended on \"$played\" in $((SECONDS - started)) s"
net_expect_verifies host "$WORK/host.vkr"
net_expect_verifies guest "$WORK/guest.vkr"
echo "ok: both recordings verify to it"
