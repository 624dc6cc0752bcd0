# Start-up failures run for real: each prints its one message on standard
# output and ends with its status, promptly, whatever standard input is.
. "$(dirname "$0")/../lib/game.sh"
e2e_init "$@"
make_game_copy

# run_case NAME EXPECTED_STATUS EXPECTED_OUTPUT_PATTERN STDIN ENV...
run_case() {
    local name=$1 status=$2 pattern=$3 input=$4
    shift 4
    local out="$WORK/$name.out" rc
    case $input in
        null) (cd "$GAME_COPY" && env "$@" timeout "$E2E_STALL_LIMIT" "$GAME_EXE" </dev/null >"$out" 2>/dev/null); rc=$? ;;
        closed) (cd "$GAME_COPY" && env "$@" timeout "$E2E_STALL_LIMIT" "$GAME_EXE" <&- >"$out" 2>/dev/null); rc=$? ;;
        byte) (cd "$GAME_COPY" && printf 'x' | env "$@" timeout "$E2E_STALL_LIMIT" "$GAME_EXE" >"$out" 2>/dev/null); rc=$? ;;
    esac
    # Mesa itself warns on standard output when told to hide an extension.
    sed -i '/^Warning: extension .* cannot be disabled$/d' "$out"
    [ "$rc" = "$status" ] || fail "$name: status $rc, expected $status; printed: $(cat "$out")"
    [ "$(wc -l <"$out")" = 1 ] || fail "$name: expected one line, got: $(cat "$out")"
    grep -Eq "$pattern" "$out" || fail "$name: printed '$(cat "$out")'"
    echo "ok: $name"
}

window_message='^Nelze vytvorit okno s podporou OpenGL : .+$'
sdl_message='^Inicializace SDL se nezdarila : .+$'

# No display at all: SDL falls back to a driver that shows nothing.
run_case no-display-eof 255 "$window_message" null -u DISPLAY SDL_AUDIODRIVER=dummy
run_case no-display-closed 255 "$window_message" closed -u DISPLAY SDL_AUDIODRIVER=dummy
run_case no-display-key 255 "$window_message" byte -u DISPLAY SDL_AUDIODRIVER=dummy
# The README tells a user who meets this refusal what it is: the message as
# printed, and the status.
readme="$(dirname "$0")/../../README.md"
printed=$(cut -d: -f1 "$WORK/no-display-eof.out")
grep -qF "\"$printed: \"" "$readme" || fail "the README does not quote the refusal '$printed'"
grep -A3 -F "$printed" "$readme" | grep -qw 255 || fail "the README does not give the refusal's status 255"
echo "ok: readme-no-display"
# The X11 driver asked for by name, with no display: SDL itself fails.
run_case no-x11 255 "$sdl_message" null -u DISPLAY SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
# No audio device: status 1 at once, no wait for a key (standard input stays open).
mkfifo "$WORK/never"
exec 3<>"$WORK/never"
(cd "$GAME_COPY" && env -u DISPLAY -u SDL_AUDIODRIVER timeout "$E2E_STALL_LIMIT" "$GAME_EXE" <"$WORK/never" >"$WORK/audio.out" 2>/dev/null)
rc=$?
[ "$rc" = 1 ] || fail "no audio: status $rc, printed: $(cat "$WORK/audio.out")"
[ "$(cat "$WORK/audio.out")" = "Unable to open audio!" ] || fail "no audio printed: $(cat "$WORK/audio.out")"
echo "ok: no-audio"

# A terminal-less input that stays open: the game waits for its one byte.
# The wait is seen in the kernel: the game sits in read() on descriptor 0.
reading_standard_input() {
    local call fd
    read -r call fd _ <"/proc/$GAME_PID/syscall" 2>/dev/null || return 1
    LAST_SEEN="system call $call ($fd)"
    [ "$call" = 0 ] && [ "$fd" = 0x0 ]
}
(cd "$GAME_COPY" && exec env -u DISPLAY SDL_AUDIODRIVER=dummy "$GAME_EXE" <"$WORK/never" >"$WORK/wait.out" 2>/dev/null) &
GAME_PID=$!
await "wait for a key (a read of standard input)" reading_standard_input
printf 'k' >&3
wait_for_exit
[ "$STATUS" = 255 ] || fail "after a key: status $STATUS"
echo "ok: waits-for-key"

# On a terminal: the wait switches echo off, and a signal that ends it puts
# the terminal back as it was and still kills the game by that signal.
# `script` gives the game a pseudo-terminal as its console; the game runs in
# the foreground there (a background job would ignore SIGINT), while a
# watcher sends the signal once echo is off. Its input stays open and empty
# (script would pass on the end of an empty input as a key).
cat >"$WORK/on_terminal.sh" <<'INNER'
game=$1 signal=$2 work=$3
stty -g >"$work/tty-before"
(
    for i in $(seq 600); do
        [ -s "$work/game.pid" ] && stty -a </dev/tty | grep -qw -- -echo && break
        sleep 0.1
    done
    stty -a </dev/tty >"$work/tty-during"
    kill -"$signal" "$(cat "$work/game.pid")"
) &
sh -c 'echo $$ >"$1/game.pid"; exec "$2"' sh "$work" "$game" >/dev/null 2>&1
echo $? >"$work/game.status"
wait
stty -g >"$work/tty-after"
INNER
for signal in INT TERM; do
    rm -f "$WORK"/game.pid "$WORK"/game.status "$WORK"/tty-*
    (cd "$GAME_COPY" && env -u DISPLAY SDL_AUDIODRIVER=dummy timeout 120 \
        script -qec "bash '$WORK/on_terminal.sh' '$GAME_EXE' $signal '$WORK'" /dev/null <"$WORK/never" >/dev/null 2>&1)
    [ -s "$WORK/game.status" ] || fail "terminal-$signal: the game under a pseudo-terminal did not end"
    grep -qw -- -echo "$WORK/tty-during" || fail "terminal-$signal: echo was never switched off for the wait"
    expected=$((128 + $(kill -l "$signal")))
    [ "$(cat "$WORK/game.status")" = "$expected" ] ||
        fail "terminal-$signal: status $(cat "$WORK/game.status"), expected $expected (killed by SIG$signal)"
    [ "$(cat "$WORK/tty-after")" = "$(cat "$WORK/tty-before")" ] ||
        fail "terminal-$signal: the terminal was left as $(cat "$WORK/tty-after"), found as $(cat "$WORK/tty-before")"
    echo "ok: terminal-$signal"
done

# A GL without multitexturing, in a real X server.
start_xvfb
run_case no-multitexture 255 '^Vase graficka karta nepodporuje multitexturing$' null \
    SDL_AUDIODRIVER=dummy MESA_EXTENSION_OVERRIDE=-GL_ARB_multitexture
echo "ok"
