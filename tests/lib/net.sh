# Several copies of the game at once in one private Xvfb, for the network
# tests and benchmarks: each started under a name, with its own output, errors
# and frame count, all of them on 127.0.0.1 only. Source it after game.sh;
# call e2e_init "$@", start_xvfb, then net_init.
#
#   net_host NAME ARG...      a host at a free port: sets PORT
#   net_start NAME ARG...     any other side (--join, --watch)
#   net_await_exit NAME       NET_STATUS: its status once it ended
#   net_kill NAME             that side killed, as by a crash
#   net_says NAME TEXT        its errors hold a line with TEXT
#   net_played NAME           its "frames N hash H" line
#   start_relay TO_PORT ARG...  the lossy relay in front of a port: sets RELAY_PORT
#   net_probe ARG...          the test peer (net_probe.cpp): prints its answer
#
# A game's output is $WORK/NAME.out, its errors $WORK/NAME.err.

# Every side plays in a small window, silently: many share one Xvfb.
NET_WINDOW=(--window --size 320x240 --no-sound)
# Ports tried for a host, below Linux's ephemeral range (32768 on), where
# the kernel puts the clients' own sockets; a port in use is tried again.
NET_PORT_LOW=20000
NET_PORT_SPAN=12000
NET_PORT_TRIES=10
# The status of a network game that could not be joined or broke off.
NET_BROKEN_STATUS=4
# The longest a whole network game may take here, start to end: generous, for
# the slowest machine. No test depends on it being shorter.
NET_GAME_LIMIT=${NET_GAME_LIMIT:-600}

declare -A NET_PID
NET_HELPERS=()

net_init() {
    trap net_cleanup EXIT
    make_game_copy
    NET_PROBE=$E2E_TOOLS/net_probe
    [ -x "$NET_PROBE" ] || fail "no net_probe at $NET_PROBE: build the net_probe target"
    NET_PYTHON=$(command -v /usr/bin/python3 || command -v python3)
    NET_RELAY=$(readlink -f "$(dirname "${BASH_SOURCE[0]}")/../net/lossy_relay.py")
    NET_VERSION=$("$GAME_EXE" --version | awk '{ print $2 }')
}

net_cleanup() {
    local name pid
    for name in "${!NET_PID[@]}"; do
        { kill -9 "${NET_PID[$name]}" && wait "${NET_PID[$name]}"; } 2>/dev/null
    done
    for pid in "${NET_HELPERS[@]}"; do
        { kill "$pid" && wait "$pid"; } 2>/dev/null
    done
    e2e_cleanup
}

# net_fail MESSAGE: fails with the last lines of every side's output and
# errors, all of them kept in a folder that outlives the test.
net_fail() {
    local report=$1 kept name file
    kept=$(mktemp -d /tmp/vorlakin-e2e-failed.XXXXXX)
    for file in "$WORK"/*.out "$WORK"/*.err; do
        [ -s "$file" ] || continue
        name=$(basename "$file")
        report+=$'\n'"  $name, last lines:"$'\n'"$(tail -n 12 "$file" | sed 's/^/    /')"
        cp "$file" "$kept/"
    done
    [ -n "$XVFB_PID" ] && timeout 60 import -window root "$kept/screen.png" 2>/dev/null
    report+=$'\n'"  kept in $kept/"
    fail "$report"
}

# net_start NAME ARG...: a side of the game in the background, in the copy of
# the game folder, its frames counted in its own file.
net_start() {
    local name=$1
    shift
    # Emptied here, not by the background start: a wait must never read an
    # earlier side's words under the same name.
    : >"$WORK/$name.out"
    : >"$WORK/$name.err"
    rm -f "$FRAME_DIR/$name.frames"
    (cd "$GAME_COPY" && E2E_FRAME_FILE=$FRAME_DIR/$name.frames exec "$GAME_EXE" "${NET_WINDOW[@]}" "$@" \
        </dev/null >"$WORK/$name.out" 2>"$WORK/$name.err") &
    NET_PID[$name]=$!
}

net_running() { kill -0 "${NET_PID[$1]}" 2>/dev/null; }

# net_frames NAME: the frames that side has shown, 0 before its first.
net_frames() {
    local frames=
    { read -r frames <"$FRAME_DIR/$1.frames"; } 2>/dev/null
    echo "${frames:-0}"
}

net_says() { grep -qF -- "$2" "$WORK/$1.err"; }

# net_wait NAME WHAT COMMAND...: until COMMAND succeeds, within the limit of
# a whole game; fails at once, with everything's output, when it does not.
net_wait() {
    local name=$1 what=$2 started=$SECONDS
    shift 2
    until "$@"; do
        [ $((SECONDS - started)) -lt "$NET_GAME_LIMIT" ] || net_fail "no $what from $name within $NET_GAME_LIMIT s"
        [ "$SECONDS" -lt "$E2E_SCRIPT_LIMIT" ] ||
            net_fail "the script reached its limit of $E2E_SCRIPT_LIMIT s waiting for $what from $name"
        sleep 0.2
    done
}

# net_await_line NAME TEXT: until that side has said TEXT; fails if it ends first.
net_await_line() {
    local name=$1 text=$2
    net_wait "$name" "line \"$text\"" net_said_or_ended "$name" "$text"
    net_says "$name" "$text" || net_fail "$name ended without saying \"$text\""
}
net_said_or_ended() { net_says "$1" "$2" || ! net_running "$1"; }

# net_await_frames NAME N: until that side has shown N frames; fails if it ends first.
net_await_frames() {
    net_wait "$1" "frame $2" net_frames_or_ended "$1" "$2"
    net_running "$1" || net_fail "$1 ended before its frame $2"
}
net_frames_or_ended() { [ "$(net_frames "$1")" -ge "$2" ] || ! net_running "$1"; }

# net_await_exit NAME: until that side ends; NET_STATUS is its status.
net_await_exit() {
    local name=$1
    net_wait "$name" "end of the game" net_ended "$name"
    wait "${NET_PID[$name]}"
    NET_STATUS=$?
    unset "NET_PID[$name]"
}
net_ended() { ! net_running "$1"; }

# net_kill NAME: that side killed at once, as a crash would end it (and
# without the shell's word on it).
net_kill() {
    { kill -9 "${NET_PID[$1]}" && wait "${NET_PID[$1]}"; } 2>/dev/null
    unset "NET_PID[$1]"
}

# net_expect_exit NAME STATUS: that side ends with STATUS.
net_expect_exit() {
    net_await_exit "$1"
    [ "$NET_STATUS" = "$2" ] || net_fail "$1 ended with status $NET_STATUS, expected $2"
}

# net_played NAME: what that side printed at its end, checked to be one
# "frames N hash H" line.
net_played() {
    local played
    played=$(cat "$WORK/$1.out")
    [[ "$played" =~ ^frames\ [0-9]+\ hash\ [0-9a-f]{16}$ ]] || net_fail "$1 printed \"$played\""
    echo "$played"
}

# net_expect_verifies NAME FILE: --verify FILE, with no display, prints what
# that side printed at its end.
net_expect_verifies() {
    local played verified status
    played=$(net_played "$1") || exit 1
    verified=$(DISPLAY= "$GAME_EXE" --verify "$2" 2>"$WORK/verify.err")
    status=$?
    [ "$status" = 0 ] || net_fail "--verify of $1's recording ended with status $status: $(cat "$WORK/verify.err")"
    [ "$verified" = "$played" ] || net_fail "--verify of $1's recording printed \"$verified\", $1 \"$played\""
}

# net_host NAME ARG...: a host on 127.0.0.1 at a port picked at random;
# another is tried when that one is taken. Sets PORT once it listens.
net_host() {
    local name=$1 try
    shift
    for ((try = 1; try <= NET_PORT_TRIES; ++try)); do
        PORT=$((NET_PORT_LOW + RANDOM % NET_PORT_SPAN))
        net_start "$name" --host "127.0.0.1:$PORT" "$@"
        net_wait "$name" "listening" net_host_answered "$name"
        net_says "$name" "hosting on" && return 0
        net_says "$name" "cannot host on" ||
            net_fail "$name ended before it listened (still there: $(ps -o pid=,stat=,args= -p "${NET_PID[$name]}"))"
        net_await_exit "$name"
    done
    net_fail "no free port for $name in $NET_PORT_TRIES tries"
}
net_host_answered() { net_says "$1" "hosting on" || net_says "$1" "cannot host on" || ! net_running "$1"; }

# net_unused_port: a UDP port on 127.0.0.1 that nothing listens on (the
# kernel's choice, let go at once).
net_unused_port() {
    "$NET_PYTHON" -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# start_relay TO_PORT ARG...: the lossy relay on 127.0.0.1, in front of
# TO_PORT, with ARG as its options; sets RELAY_PORT once it listens. Its
# counts go to $WORK/relay.err when it stops (stop_relay).
start_relay() {
    local to=$1
    shift
    rm -f "$WORK/relay.port"
    "$NET_PYTHON" "$NET_RELAY" --listen 127.0.0.1:0 --to "127.0.0.1:$to" --ready-file "$WORK/relay.port" \
        --max-seconds "$NET_GAME_LIMIT" "$@" 2>"$WORK/relay.err" &
    RELAY_PID=$!
    NET_HELPERS+=("$RELAY_PID")
    net_wait relay "port" relay_ready
    RELAY_PORT=$(cat "$WORK/relay.port")
    [[ "$RELAY_PORT" =~ ^[0-9]+$ ]] || net_fail "the relay wrote \"$RELAY_PORT\" as its port"
}
relay_ready() {
    kill -0 "$RELAY_PID" 2>/dev/null || net_fail "the relay ended: $(cat "$WORK/relay.err")"
    [ -s "$WORK/relay.port" ]
}

# stop_relay: stops it; RELAY_SUMMARY is its line of counts.
stop_relay() {
    kill -TERM "$RELAY_PID" 2>/dev/null
    wait "$RELAY_PID" 2>/dev/null
    RELAY_SUMMARY=$(grep '^lossy_relay: to server' "$WORK/relay.err")
}

# net_probe ARG...: the test peer, its answer on one line.
net_probe() {
    "$NET_PROBE" "$@" 2>&1 | tail -n 1
}
