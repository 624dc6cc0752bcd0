#!/usr/bin/env bash
# A network game's costs, measured on 127.0.0.1 in a private Xvfb, every side
# played by the computer:
#  - the bytes a second each side sends during play: host and guest through
#    the relay with no delay and no loss, which counts every datagram's
#    payload each way (add 28 bytes a datagram for the UDP and IP headers);
#  - the follower's delay: the game's wall time direct, through an 80 ms
#    relay and through a lossy one (80 ms +- 20, 5 % lost, 2 % doubled),
#    against its steps at 110 a second; each change of leader waits for the
#    last leader's inputs to cross, so the difference over the turns is the
#    delay as a player feels it;
#  - a spectator's catch-up: a guided match plays for PLAY_SECONDS, then a
#    spectator starts; its first picture comes once it is within a couple
#    of seconds of the live game; the host is then stopped, and the step it
#    had reached is the one the others say it left at. Scaled to a 10-minute
#    game (66000 steps) from its pace, less its start-up.
#
#   bash bench/net/net_pace.sh BUILD_DIR [SEED] [PLAY_SECONDS]   (make bench-net)
set -u
here=$(dirname "$(readlink -f "$0")")
root=$(readlink -f "$here/../..")
build=$(readlink -f "${1:-build}")
seed=${2:-2}
play_seconds=${3:-60}
game=$build/game/vorlakin
[ -x "$game" ] || { echo "no $game: build the game first" >&2; exit 1; }

source "$root/tests/lib/game.sh"
source "$root/tests/lib/net.sh"
E2E_SCRIPT_LIMIT=3600
e2e_init "$game" "$build/game"
start_xvfb
net_init

STEPS_PER_SECOND=110
TEN_MINUTES_STEPS=$((600 * STEPS_PER_SECOND))
UDP_IP_HEADER=28

# now_ms: the wall clock in milliseconds.
now_ms() { date +%s%3N; }

# play_pair WHAT [RELAY ARG...]: host and guest play world $seed, the guest
# through a relay with those options when there are any. STEPS, WALL_MS.
play_pair() {
    local what=$1 target started
    shift
    started=$(now_ms)
    net_host host --players 2 --seed "$seed" --computer all --record "$WORK/host.vkr"
    target=$PORT
    if [ $# -gt 0 ]; then
        start_relay "$PORT" "$@"
        target=$RELAY_PORT
    fi
    net_start guest --join "127.0.0.1:$target" --computer all
    net_await_line host "player 2 joined"
    started=$(now_ms)
    net_expect_exit guest 0
    WALL_MS=$(($(now_ms) - started))
    net_expect_exit host 0
    [ $# -gt 0 ] && stop_relay
    STEPS=$(awk '{ print $2 }' "$WORK/host.out")
    awk -v what="$what" -v steps="$STEPS" -v wall="$WALL_MS" -v rate=$STEPS_PER_SECOND -v hash="$(awk '{ print $4 }' "$WORK/host.out")" 'BEGIN {
        own = steps * 1000 / rate
        printf "%-38s %5d steps (hash %s): %6.1f s, %5.1f s more than at 110 steps a second (+%.0f %%)\n",
            what, steps, hash, wall / 1000, (wall - own) / 1000, 100 * (wall - own) / own }'
    # Kept for a failure's report: each game's own words.
    RUN=$((${RUN:-0} + 1))
    cp "$WORK/host.err" "$WORK/run$RUN-host.err"
    cp "$WORK/guest.err" "$WORK/run$RUN-guest.err"
}

echo "== a network game's costs, world $seed, every side played by the computer, on 127.0.0.1 =="
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

play_pair "direct"
direct_ms=$WALL_MS
play_pair "through a relay, no delay" --delay-ms 0 --jitter-ms 0 --loss 0 --duplicate 0 --seed 1
read -r to_server_dgrams to_client_dgrams to_server_bytes to_client_bytes < <(
    sed -E 's/.*to server [0-9]+ in ([0-9]+) out, to clients [0-9]+ in ([0-9]+) out.*bytes out to server ([0-9]+), to clients ([0-9]+).*/\1 \2 \3 \4/' <<<"$RELAY_SUMMARY")
awk -v steps="$STEPS" -v rate=$STEPS_PER_SECOND -v h=$UDP_IP_HEADER \
    -v gd="$to_server_dgrams" -v gb="$to_server_bytes" -v hd="$to_client_dgrams" -v hb="$to_client_bytes" 'BEGIN {
    seconds = steps / rate
    printf "bytes a second of play (%d steps = %.1f s at 110 a second), payload and with UDP/IP headers:\n", steps, seconds
    printf "  host to guest  %6d datagrams %8d bytes: %6.0f B/s payload, %6.0f B/s on the wire, %5.1f datagrams/s\n",
        hd, hb, hb / seconds, (hb + h * hd) / seconds, hd / seconds
    printf "  guest to host  %6d datagrams %8d bytes: %6.0f B/s payload, %6.0f B/s on the wire, %5.1f datagrams/s\n",
        gd, gb, gb / seconds, (gb + h * gd) / seconds, gd / seconds }'
play_pair "through a relay, 80 ms each way" --delay-ms 80 --jitter-ms 0 --loss 0 --duplicate 0 --seed 1
delay_ms=$WALL_MS
play_pair "through a relay, 80+-20 ms, 5 % lost" --delay-ms 80 --jitter-ms 20 --loss 0.05 --duplicate 0.02 --seed 11
echo "  relay: ${RELAY_SUMMARY#lossy_relay: }"
awk -v d="$direct_ms" -v r="$delay_ms" 'BEGIN {
    printf "the 80 ms link costs the whole game %.1f s over direct; a follower runs one crossing behind its leader:\n", (r - d) / 1000
    printf "  80 ms plus up to a picture (about 9 ms) = about %.0f steps at 110 a second, against about 1 step direct\n", 89 * 110 / 1000 }'

# The spectator's catch-up on a guided match played for play_seconds.
net_host host --players 2 --seed "$seed" --guided --rounds 0 --computer all
net_start guest --join "127.0.0.1:$PORT" --computer all
net_await_line host "player 2 joined"
sleep "$play_seconds"
net_running host || net_fail "the match ended before the spectator came"
started=$(now_ms)
net_start spectator --watch "127.0.0.1:$PORT" --record "$WORK/spectator.vkr"
net_await_frames spectator 1
caught_ms=$(($(now_ms) - started))
net_kill host
net_await_line spectator "the host left at step"
net_await_exit spectator
net_await_exit guest
left_at=$(sed -n 's/.*the host left at step \([0-9]*\).*/\1/p' "$WORK/spectator.err" | tail -n 1)
# Its start-up alone: a spectator of a game at its first steps.
net_host host --players 2 --seed "$seed" --guided --rounds 0 --computer all
net_start guest --join "127.0.0.1:$PORT" --computer all
net_await_line host "player 2 joined"
started=$(now_ms)
net_start spectator --watch "127.0.0.1:$PORT"
net_await_frames spectator 1
startup_ms=$(($(now_ms) - started))
net_kill spectator
net_kill host
net_await_exit guest
verify_started=$(now_ms)
DISPLAY= "$GAME_EXE" --verify "$WORK/spectator.vkr" >"$WORK/verify.out" 2>&1
verify_ms=$(($(now_ms) - verify_started))
awk -v steps="$left_at" -v caught="$caught_ms" -v start="$startup_ms" -v verify="$verify_ms" \
    -v ten=$TEN_MINUTES_STEPS -v played="$play_seconds" 'BEGIN {
    pace = steps / ((caught - start) / 1000)
    printf "spectator after %d s of play: first picture %.1f s after its start, the host then at step %d\n", played, caught / 1000, steps
    printf "  its start-up alone (a game just begun) %.1f s; catching up %.0f steps a second\n", start / 1000, pace
    printf "  --verify of the same steps: %.1f s (%.0f steps a second, start-up included)\n", verify / 1000, steps / (verify / 1000)
    printf "  a 10-minute game (%d steps): about %.0f s to catch up, %.0f s with the start-up\n",
        ten, ten / pace, ten / pace + start / 1000 }'
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
