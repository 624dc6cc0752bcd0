#!/usr/bin/env bash
# The lossy relay between a UDP echo server and two clients, all on 127.0.0.1:
# most datagrams come back, some are lost, reordered or doubled, each client is
# a peer of its own to the server and hears only its own replies. Then its
# refusals, its stop on SIGTERM and its stop by itself. Every wait has a
# generous deadline inside one overall bound; nothing is timed.
#
#   lossy_relay_test.sh [PYTHON3]
set -uo pipefail
python=${1:-python3}
here=$(cd "$(dirname "$0")" && pwd)
relay=$here/lossy_relay.py
work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
end=$((SECONDS + 50))  # the waits below share this; the ctest timeout is 60 s

SENT_A=500       # numbered datagrams from the first client
SENT_B=50        # and from the second
MIN_BACK_PERCENT=85
MAX_CLIENTS=64   # the relay's own limit

check() {  # check NAME COMMAND...: the command's status is the verdict
    local name=$1; shift
    if "$@"; then echo "ok   $name"; else echo "FAIL $name"; failures=$((failures + 1)); fi
}

wait_for_file() {  # wait_for_file PATH: until it holds a line, or the deadline
    until grep -q . "$1" 2>/dev/null; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.05
    done
}

wait_for_exit() {  # wait_for_exit PID: its status, or 124 at the deadline
    while kill -0 "$1" 2>/dev/null; do
        [ "$SECONDS" -lt "$end" ] || return 124
        sleep 0.05
    done
    wait "$1"
}

# Echoes every datagram to its sender and keeps in a file how many distinct
# senders it has heard. It stops by itself after a minute in any case.
cat >"$work/echo.py" <<'EOF'
import os, signal, socket, sys, time
port_file, peers_file = sys.argv[1:3]
stopping = False
def stop(*_):
    global stopping
    stopping = True
signal.signal(signal.SIGTERM, stop)
sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
sock.bind(("127.0.0.1", 0))
sock.settimeout(0.1)
with open(port_file + ".partial", "w") as out:
    out.write("%d\n" % sock.getsockname()[1])
os.replace(port_file + ".partial", port_file)
peers = set()
deadline = time.monotonic() + 60
while not stopping and time.monotonic() < deadline:
    try:
        data, peer = sock.recvfrom(65536)
    except socket.timeout:
        continue
    if peer not in peers:
        peers.add(peer)
        with open(peers_file + ".partial", "w") as out:
            out.write("%d\n" % len(peers))
        os.replace(peers_file + ".partial", peers_file)
    sock.sendto(data, peer)
EOF

# Two clients: A sends SENT_A numbered datagrams, B sends SENT_B. Both listen
# until A has most of its own back and the line has been quiet for a while,
# or the deadline, then print what came back as name=value lines.
cat >"$work/client.py" <<'EOF'
import selectors, socket, sys, time
port, sent_a, sent_b, min_percent, seconds = (int(a) for a in sys.argv[1:6])
clients = {}
for name, count in (("A", sent_a), ("B", sent_b)):
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sock.bind(("127.0.0.1", 0))
    sock.setblocking(False)
    clients[name] = sock
for number in range(max(sent_a, sent_b)):
    for name, count in (("A", sent_a), ("B", sent_b)):
        if number < count:
            clients[name].sendto(b"%s %d" % (name.encode(), number), ("127.0.0.1", port))
    if number % 20 == 19:
        time.sleep(0.005)  # keeps the relay's socket buffer from overflowing
got = {"A": [], "B": []}
foreign = {"A": 0, "B": 0}
selector = selectors.DefaultSelector()
for name, sock in clients.items():
    selector.register(sock, selectors.EVENT_READ, name)
deadline = time.monotonic() + seconds
last = time.monotonic()
while time.monotonic() < deadline:
    enough = len(set(got["A"])) * 100 >= min_percent * sent_a and got["B"]
    if enough and time.monotonic() - last > 2:
        break
    for key, _ in selector.select(0.2):
        data = key.fileobj.recv(65536)
        last = time.monotonic()
        name, _, number = data.decode().partition(" ")
        if name == key.data:
            got[name].append(int(number))
        else:
            foreign[key.data] += 1
for name in ("A", "B"):
    numbers = got[name]
    print("%s_unique=%d" % (name, len(set(numbers))))
    print("%s_duplicates=%d" % (name, len(numbers) - len(set(numbers))))
    print("%s_reordered=%d" % (name, sum(b < a for a, b in zip(numbers, numbers[1:]))))
    print("%s_foreign=%d" % (name, foreign[name]))
EOF

# One datagram from each of COUNT clients; prints how many got theirs back,
# once WANTED have or at the deadline.
cat >"$work/crowd.py" <<'EOF'
import socket, sys, time
port, count, wanted, seconds = (int(a) for a in sys.argv[1:5])
socks = []
for number in range(count):
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sock.bind(("127.0.0.1", 0))
    sock.setblocking(False)
    sock.sendto(b"%d" % number, ("127.0.0.1", port))
    socks.append(sock)
answered = set()
deadline = time.monotonic() + seconds
while len(answered) < wanted and time.monotonic() < deadline:
    time.sleep(0.05)
    for number, sock in enumerate(socks):
        try:
            sock.recv(64)
            answered.add(number)
        except BlockingIOError:
            pass
print(len(answered))
EOF

value() { sed -n "s/^$1=//p" "$work/client.out"; }

# The relay refuses any address but loopback, in one line, before it listens.
while read -r listen to name; do
    "$python" "$relay" --listen "$listen" --to "$to" --max-seconds 5 >"$work/refused.out" 2>&1
    status=$?
    check "refuses $name (status $status, $(wc -l <"$work/refused.out") line)" \
        test "$status" -eq 2 -a "$(wc -l <"$work/refused.out")" -eq 1
done <<'CASES'
192.0.2.1:0   127.0.0.1:9   a listen address off the machine
127.0.0.1:0   192.0.2.1:9   a server off the machine
localhost:0   127.0.0.1:9   a host name
0.0.0.0:0     127.0.0.1:9   every address
CASES

"$python" "$work/echo.py" "$work/echo.port" "$work/echo.peers" &
echo_pid=$!; pids+=("$echo_pid")
check "the echo server starts" wait_for_file "$work/echo.port"
"$python" "$relay" --listen 127.0.0.1:0 --to "127.0.0.1:$(cat "$work/echo.port" 2>/dev/null)" \
    --delay-ms 80 --jitter-ms 20 --loss 0.05 --duplicate 0.02 --seed 7 --max-seconds 60 \
    --ready-file "$work/relay.port" 2>"$work/relay.err" &
relay_pid=$!; pids+=("$relay_pid")
check "the relay writes its port once listening" wait_for_file "$work/relay.port"
check "the port is a number" grep -qxE '[0-9]+' "$work/relay.port"

"$python" "$work/client.py" "$(cat "$work/relay.port")" "$SENT_A" "$SENT_B" "$MIN_BACK_PERCENT" 30 \
    >"$work/client.out"
sed 's/^/    /' "$work/client.out"
a_unique=$(value A_unique)
check "at least $MIN_BACK_PERCENT% of A's come back" test $((a_unique * 100)) -ge $((MIN_BACK_PERCENT * SENT_A))
check "some of A's are lost" test "$a_unique" -lt "$SENT_A"
check "some of A's come back out of order" test "$(value A_reordered)" -gt 0
check "some of A's come back twice" test "$(value A_duplicates)" -gt 0
check "B's come back" test "$(value B_unique)" -gt 0
check "each client hears only its own" test "$(value A_foreign)" -eq 0 -a "$(value B_foreign)" -eq 0

kill -TERM "$relay_pid"
wait_for_exit "$relay_pid"; status=$?
check "the relay stops on SIGTERM (status $status)" test "$status" -eq 0
sed 's/^/    /' "$work/relay.err"
check "it prints one summary line" \
    test "$(grep -c '^lossy_relay: to server [0-9]* in [0-9]* out, to clients' "$work/relay.err")" -eq 1
check "the server saw one peer per client" test "$(cat "$work/echo.peers" 2>/dev/null)" = 2

# One client more than the relay takes: the last one's datagram is dropped.
rm -f "$work/relay.port"
"$python" "$relay" --listen 127.0.0.1:0 --to "127.0.0.1:$(cat "$work/echo.port" 2>/dev/null)" \
    --delay-ms 0 --jitter-ms 0 --loss 0 --duplicate 0 --max-seconds 60 \
    --ready-file "$work/relay.port" 2>"$work/crowd.err" &
relay_pid=$!; pids+=("$relay_pid")
wait_for_file "$work/relay.port"
answered=$("$python" "$work/crowd.py" "$(cat "$work/relay.port")" $((MAX_CLIENTS + 1)) "$MAX_CLIENTS" 20)
kill -TERM "$relay_pid"
wait_for_exit "$relay_pid"
sed 's/^/    /' "$work/crowd.err"
check "$MAX_CLIENTS of $((MAX_CLIENTS + 1)) clients get through ($answered)" test "$answered" = "$MAX_CLIENTS"
check "the one more is refused" grep -q "new client refused 1," "$work/crowd.err"
kill -TERM "$echo_pid"
wait_for_exit "$echo_pid"

"$python" "$relay" --listen 127.0.0.1:0 --to 127.0.0.1:9 --max-seconds 1 2>/dev/null &
timed_pid=$!; pids+=("$timed_pid")
wait_for_exit "$timed_pid"; status=$?
check "the relay stops by itself after --max-seconds (status $status)" test "$status" -eq 0

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
