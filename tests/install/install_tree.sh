# `cmake --install` into a prefix with spaces in it, moved afterwards: every
# file in its place (the launcher in bin/, as outside the system prefixes),
# the desktop's validators content, and the game started through a symlink
# to its launcher from any folder, its status passed on.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/lib_install.sh"
BUILD=$(readlink -f "$1")

ROOT=$(mktemp -d /tmp/vorlakin-install.XXXXXX)
trap 'rm -rf "$ROOT"' EXIT
cmake --install "$BUILD" --prefix "$ROOT/first prefix" >"$ROOT/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$ROOT/install.log")"
# Nothing in the tree may depend on where it was installed.
PREFIX="$ROOT/moved prefix"
mv "$ROOT/first prefix" "$PREFIX"
DATA="$PREFIX/share/games/vorlakin"
mkdir "$ROOT/on the path"
ln -s "$PREFIX/bin/vorlakin" "$ROOT/on the path/vorlakin"
LAUNCHER="$ROOT/on the path/vorlakin"

e2e_init "$PREFIX/libexec/vorlakin/vorlakin" "$DATA" "$LAUNCHER"
trap 'e2e_cleanup; rm -rf "$ROOT"' EXIT

for f in $INSTALLED_FILES; do
    [ -f "$PREFIX/$f" ] || fail "not installed: $f"
done
[ ! -e "$PREFIX/games" ] || fail "a prefix outside /usr and /usr/local has games/: $(ls "$PREFIX/games")"
[ "$(ls "$PREFIX/bin")" = vorlakin ] || fail "bin/ holds more than the launcher: $(ls "$PREFIX/bin")"
head -c 2 "$PREFIX/bin/vorlakin" | grep -q '#!' || fail "bin/vorlakin is not the launcher"
for f in bin/vorlakin libexec/vorlakin/vorlakin; do
    [ -x "$PREFIX/$f" ] || fail "$f is not executable"
done
for png in "$PREFIX"/share/icons/hicolor/*x*/apps/*.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    [ "$(identify -format '%wx%h' "$png")" = "$size" ] || fail "$png is not $size"
done
echo "ok: layout"

desktop-file-validate "$PREFIX/share/applications/org.vorlakin.vorlakin.desktop" ||
    fail "desktop-file-validate"
grep -qx 'Categories=Game;.*' "$PREFIX/share/applications/org.vorlakin.vorlakin.desktop" ||
    fail "the menu entry is not in the Game category"
appstreamcli validate --no-net --pedantic "$PREFIX/share/metainfo/org.vorlakin.vorlakin.metainfo.xml" ||
    fail "appstreamcli validate"
# The manual page as lintian reads it: any warning from groff is a fault.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$PREFIX/share/man/man6/vorlakin.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
page=$(MANWIDTH=80 man -l "$PREFIX/share/man/man6/vorlakin.6.gz" 2>/dev/null)
for text in "EXIT STATUS" "Unable to open audio!" "Nelze vytvorit okno s podporou OpenGL" \
            "SDL_AUDIODRIVER" "SDL_VIDEODRIVER" "/share/games/vorlakin/Music/"; do
    grep -qF -- "$text" <<<"$page" || fail "the manual page does not mention '$text'"
done
echo "ok: validators"

# The launcher hands the game's exit status on unchanged: a failed start...
out=$(cd "$ROOT" && env -u DISPLAY SDL_AUDIODRIVER=dummy timeout 60 "$GAME_EXE" </dev/null 2>/dev/null)
rc=$?
[ "$rc" = 255 ] || fail "no display: status $rc through the launcher, printed: $out"
grep -q '^Nelze vytvorit okno s podporou OpenGL : ' <<<"$out" || fail "no display printed: $out"
# ...and a sound device that cannot be opened.
out=$(cd "$ROOT" && env -u DISPLAY SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$ROOT/no such folder/out.raw" \
      timeout 60 "$GAME_EXE" </dev/null 2>/dev/null)
rc=$?
[ "$rc" = 1 ] || fail "no audio: status $rc through the launcher, printed: $out"
[ "$out" = "Unable to open audio!" ] || fail "no audio printed: $out"
echo "ok: statuses"

# The launcher passes the options on, and a file named on the command line is
# the caller's, not the data folder's.
out=$(cd "$ROOT" && "$GAME_EXE" --replay "not there.rec" 2>&1 </dev/null)
rc=$?
[ "$rc" = 2 ] || fail "--replay of a missing file: status $rc through the launcher, printed: $out"
grep -qF -- "--replay '$ROOT/not there.rec': No such file or directory" <<<"$out" ||
    fail "--replay through the launcher looked elsewhere: $out"
echo "ok: options through the launcher"

start_xvfb
play_through_launcher "$LAUNCHER" "$DATA"
echo "ok"
