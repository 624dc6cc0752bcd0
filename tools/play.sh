#!/usr/bin/env bash
# Starts the game in its folder. With no display, runs a short demo in a
# virtual screen instead, fires one shot, and keeps screenshots of it.
set -u
build=${1:-build}
game_dir="$build/game"
[ -x "$game_dir/vorlakin" ] || { echo "The game is not built: run 'make build'."; exit 1; }

if [ -n "${DISPLAY:-}" ]; then
    cd "$game_dir" && exec ./vorlakin
fi

echo "No display (DISPLAY is not set): running a short demo in a virtual screen instead."
shots="$build/shots"
rm -rf "$shots"
mkdir -p "$shots"
work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    n=$(head -n 1 "$work/display" 2>/dev/null)
    [ -n "$n" ] && DISPLAY=:$n xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
[ -n "${n:-}" ] || { echo "Could not start Xvfb."; exit 1; }
export DISPLAY=:$n

export SDL_AUDIODRIVER=dummy SDL12COMPAT_OPENGL_SCALING=0
(cd "$game_dir" && exec ./vorlakin </dev/null) &
game_pid=$!
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Vorlakin$' >/dev/null 2>&1 && break
    sleep 0.1
done
sleep 1.5
import -window root "$shots/start.png"

# One shot: bring the barrel into its range, charge briefly, release.
xdotool key Left
xdotool keydown Return
sleep 0.3
import -window root "$shots/charging.png"
xdotool keyup Return
for i in $(seq -w 1 16); do
    sleep 0.25
    import -window root "$shots/shot-$i.png"
done

xdotool key Escape
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid" 2>/dev/null
status=$?
game_pid=
echo "The game ended with status $status."
echo "Screenshots: $(cd "$shots" && pwd)/ (start.png, charging.png, shot-01.png ... shot-16.png)"
