# `cmake --install --prefix ~/.local` done by a player, not by root: the
# launcher lands in ~/.local/bin, which the PATH of that player's Debian
# login holds, and the menu entry, opened by the desktop's own launcher
# (gio, as GNOME's menus do), starts the game even with a PATH without it,
# in guided play: its caption carries the world's number, as with any option.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/options.sh"
. "$(dirname "$0")/lib_install.sh"
BUILD=$(readlink -f "$1")

if is_sanitizer_build "$BUILD/game/vorlakin"; then
    echo "skipped: from the menu, a sanitizer build runs without the settings the harness gives it; install_tree checks it"
    exit 77
fi

ROOT=$(mktemp -d /tmp/vorlakin-user.XXXXXX)
chmod 755 "$ROOT"
PLAYER_HOME="$ROOT/home of a player"
PREFIX="$PLAYER_HOME/.local"
mkdir "$PLAYER_HOME"
MANIFEST="$BUILD/install_manifest.txt"

# As root the player is nobody, whom every Debian system has. The build
# folder may lie where only root reads (CI's clone), so the install alone
# may read everything; it writes as the player, and the one file it writes
# in the build folder, the install manifest, is lent to the player.
if [ "$(id -u)" = 0 ]; then
    PLAYER=nobody
    as_player() {
        setpriv --reuid="$PLAYER" --regid="$(id -g "$PLAYER")" --clear-groups -- "$@"
    }
    install_as_player() {
        setpriv --reuid="$PLAYER" --regid="$(id -g "$PLAYER")" --clear-groups \
            --inh-caps=+dac_read_search --ambient-caps=+dac_read_search -- "$@"
    }
    chown "$PLAYER" "$PLAYER_HOME"
    touch "$MANIFEST"
    MANIFEST_OWNER=$(stat -c %u:%g "$MANIFEST")
    chown "$PLAYER" "$MANIFEST"
    trap 'chown "$MANIFEST_OWNER" "$MANIFEST"; rm -rf "$ROOT"' EXIT
else
    PLAYER=$(id -un)
    as_player() { "$@"; }
    install_as_player() { "$@"; }
    trap 'rm -rf "$ROOT"' EXIT
fi

install_as_player env -i HOME="$PLAYER_HOME" PATH=/usr/bin:/bin \
    cmake --install "$BUILD" --prefix "$PREFIX" >"$ROOT/install.log" 2>&1 ||
    fail "cmake --install as $PLAYER: $(tail -n 20 "$ROOT/install.log")"
[ -x "$PREFIX/bin/vorlakin" ] || fail "no launcher in ~/.local/bin: $(ls "$PREFIX"/*)"
[ ! -e "$PREFIX/games" ] || fail "~/.local has games/: $(ls "$PREFIX/games")"
echo "ok: installed by $PLAYER"

login() {
    as_player env -i HOME="$PLAYER_HOME" USER="$PLAYER" LOGNAME="$PLAYER" bash --login -c "$1" </dev/null
}
# A desktop session need not read ~/.profile (a Wayland session started by
# systemd does not): the menu entry must start the game with /etc/profile's
# PATH alone, which has no ~/.local/bin.
SESSION_PATH=$(login 'printf %s "$PATH"')
case ":$SESSION_PATH:" in
    *":$PREFIX/bin:"*) fail "/etc/profile's PATH has ~/.local/bin already: $SESSION_PATH" ;;
esac

# A Debian login's PATH: /etc/profile's, then the player's ~/.profile, which
# puts ~/.local/bin first when it exists. A new user's ~/.profile comes from
# /etc/skel; container images may leave that out, and then the lines Debian's
# skeleton has for it stand in.
if [ -f /etc/skel/.profile ]; then
    cp /etc/skel/.profile "$PLAYER_HOME/.profile"
else
    cat >"$PLAYER_HOME/.profile" <<'PROFILE'
# set PATH so it includes user's private bin if it exists
if [ -d "$HOME/.local/bin" ] ; then
    PATH="$HOME/.local/bin:$PATH"
fi
PROFILE
fi
found=$(login 'command -v vorlakin')
[ "$found" = "$PREFIX/bin/vorlakin" ] ||
    fail "a login of $PLAYER finds '$found' for vorlakin, not ~/.local/bin/vorlakin (PATH: $(login 'echo "$PATH"'))"
echo "ok: on the PATH of a login: $found"

ENTRY="$PREFIX/share/applications/org.vorlakin.vorlakin.desktop"
grep '^Exec=' "$ENTRY"
desktop-file-validate "$ENTRY" || fail "desktop-file-validate"

e2e_init "$PREFIX/libexec/vorlakin/vorlakin" "$PREFIX/share/games/vorlakin" "$PREFIX/bin/vorlakin"
trap 'e2e_cleanup; [ -n "${MANIFEST_OWNER:-}" ] && chown "$MANIFEST_OWNER" "$MANIFEST"; rm -rf "$ROOT"' EXIT
start_xvfb

# gio starts the entry's Exec line the way a desktop does, and returns; the
# game is then found as the process running the installed program.
PROGRAM=$(readlink -f "$PREFIX/libexec/vorlakin/vorlakin")
# The harness's frame counter, where the player can load it and write the count.
rm -f "$FRAME_FILE"
cp "$FRAME_COUNTER" "$ROOT/frame_counter.so"
chmod 755 "$ROOT/frame_counter.so"
chown "$PLAYER" "$FRAME_DIR"
as_player env -i HOME="$PLAYER_HOME" USER="$PLAYER" PATH="$SESSION_PATH" DISPLAY="$DISPLAY" \
    LD_PRELOAD="$ROOT/frame_counter.so" E2E_FRAME_FILE="$FRAME_FILE" \
    SDL_AUDIODRIVER=dummy SDL12COMPAT_OPENGL_SCALING=0 DBUS_SESSION_BUS_ADDRESS=disabled: \
    gio launch "$ENTRY" </dev/null >"$WORK/out.txt" 2>"$WORK/err.txt" ||
    fail "gio launch: $(cat "$WORK/err.txt")"
game_from_menu_runs() {
    local p
    for p in /proc/[0-9]*; do
        if [ "$(readlink "$p/exe" 2>/dev/null)" = "$PROGRAM" ]; then
            GAME_PID=${p#/proc/}
            return 0
        fi
    done
    LAST_SEEN="no process runs $PROGRAM; gio said: $(cat "$WORK/out.txt" "$WORK/err.txt")"
    return 1
}
await "game started from the menu entry" game_from_menu_runs
# Watched like a game the harness started: its frames counted from here.
GAME_WATCHED=1
FRAMES_SEEN=
FRAMES_SEEN_AT=$SECONDS
[ "$(stat -c %U "/proc/$GAME_PID")" = "$PLAYER" ] || fail "the game runs as $(stat -c %U "/proc/$GAME_PID"), not $PLAYER"
wait_for_game_window
caption_is_guided() {
    LAST_SEEN=$(xdotool getwindowname "$WINDOW" 2>/dev/null)
    [[ "$LAST_SEEN" =~ ^Vorlakin\ -\ world\ [0-9]+ ]]
}
await "the menu's game started with options" caption_is_guided
cwd=$(readlink "/proc/$GAME_PID/cwd")
[ "$cwd" = "$(readlink -f "$PREFIX/share/games/vorlakin")" ] || fail "the game runs in '$cwd', not in its data folder"
wait_for_frames
# Escape leaves guided play; a second one answers a match that asks first.
xdotool key Escape
sleep 0.3
xdotool key Escape 2>/dev/null || true
# gio started the game, so it is not this script's child: its status is not
# ours to read, and once ended it may stay a zombie until its new parent reaps it.
menu_game_ended() {
    [ ! -e "/proc/$GAME_PID/stat" ] || [ "$(sed 's/.*) //' "/proc/$GAME_PID/stat" | cut -d' ' -f1)" = Z ]
}
GAME_WATCHED=
await "the game started from the menu ended by Escape" menu_game_ended
GAME_PID=
echo "ok: started from the menu entry and ended with Escape"
echo "ok"
