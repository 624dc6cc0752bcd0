# The Debian package, built as `make package` builds it (GCC, Debian's flags, in a
# build folder of its own beside the tests' one): its control data and
# contents as a player's system expects them, lintian without errors or
# hardening tags, the SDL apt picks for it on a system that has none; then
# installed with apt (as root; else unpacked into a scratch root), the game
# played from it with sdl12-compat, and purged again.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/lib_install.sh"
BUILD=$(readlink -f "$1")
SOURCE=$(readlink -f "$(dirname "$0")/../..")

if is_sanitizer_build "$BUILD/game/vorlakin"; then
    echo "skipped: a sanitizer build is not packaged; install_tree checks its installed game"
    exit 77
fi
if [ "${2:-GNU}" != GNU ]; then
    echo "skipped: the package is built with GCC whatever the compiler; the GCC build's tests check it"
    exit 77
fi

ROOT=$(mktemp -d /tmp/vorlakin-package.XXXXXX)
trap 'rm -rf "$ROOT"' EXIT
# apt reads a local package as its own unprivileged user.
chmod 755 "$ROOT"

sh "$SOURCE/dist/build_package.sh" "$BUILD/package" "$ROOT/out" >"$ROOT/build.log" 2>&1 ||
    fail "building the package: $(tail -n 30 "$ROOT/build.log")"
DEB=$(ls "$ROOT"/out/vorlakin_*.deb 2>/dev/null)
[ -f "$DEB" ] || fail "no package was made: $(tail -n 30 "$ROOT/build.log")"

field() {
    dpkg-deb -f "$DEB" "$1"
}
[ "$(field Package)" = vorlakin ] || fail "package name: $(field Package)"
[ "$(field Section)" = games ] || fail "section: $(field Section)"
# From the libraries the game links, found by dpkg-shlibdeps; SDL 1.2 named
# as the compat layer every test runs on, never as classic SDL's package.
depends=$(field Depends)
echo "Depends: $depends"
for lib in libc6 libstdc++6 libsdl-mixer1.2 libglu1-mesa libsdl1.2-compat-shim fonts-dejavu-core; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
! grep -q libsdl1.2debian <<<"$depends" || fail "Depends names classic SDL's package: $depends"
[ "$(field Description | wc -l)" -gt 3 ] || fail "no long description: $(field Description)"

dpkg-deb -c "$DEB" | awk '{print $6}' | sed 's|^\./usr/||' >"$ROOT/contents"
for f in games/vorlakin $INSTALLED_FILES; do
    grep -qxF "$f" "$ROOT/contents" || fail "the package lacks $f"
done
menu_exec=$(dpkg-deb --fsys-tarfile "$DEB" | tar -xOf - ./usr/share/applications/org.vorlakin.vorlakin.desktop |
            grep '^Exec=')
[ "$menu_exec" = "Exec=/usr/games/vorlakin --guided --window" ] ||
    fail "the menu entry does not start guided play in a window: $menu_exec"
echo "ok: control and contents"

# lintian refuses to run as root unless told; CI runs as root. Its hardening
# tags are only informational, so they are shown and looked for by name.
allow_root=
[ "$(id -u)" = 0 ] && allow_root=--allow-root
lintian $allow_root --display-info "$DEB" >"$ROOT/lintian.txt" 2>&1
cat "$ROOT/lintian.txt"
grep -q '^E: ' "$ROOT/lintian.txt" && fail "lintian reports errors"
grep -q ' hardening-' "$ROOT/lintian.txt" && fail "lintian finds the program built without Debian's hardening"
echo "ok: lintian"

# On a system with no package installed at all, apt fills the dependencies
# with sdl12-compat through its shim, not with classic SDL 1.2.15: simulated
# against an empty package status, with the machine's package lists.
: >"$ROOT/empty status"
apt-get -s -o Dir::State::status="$ROOT/empty status" install --no-install-recommends "$DEB" \
    >"$ROOT/apt.txt" 2>&1 || fail "apt cannot install the package on a bare system: $(tail -n 20 "$ROOT/apt.txt")"
grep -q '^Inst libsdl1.2-compat-shim ' "$ROOT/apt.txt" ||
    fail "apt does not pick sdl12-compat's shim: $(grep -i sdl "$ROOT/apt.txt")"
! grep -q '^Inst libsdl1.2debian ' "$ROOT/apt.txt" || fail "apt picks classic SDL: $(grep -i sdl "$ROOT/apt.txt")"
grep -q '^Inst fonts-dejavu-core ' "$ROOT/apt.txt" ||
    fail "apt does not install the display's font: $(grep -i font "$ROOT/apt.txt")"
echo "ok: on a bare system apt installs $(grep '^Inst libsdl' "$ROOT/apt.txt" | cut -d' ' -f2 | tr '\n' ' ')"

# Installed for real only as root, and never over a vorlakin the machine
# already knows; nothing else is installed with it (make deps brought every
# library), so nothing is downloaded.
apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=600 "$@"
}
# Build folders beside each other on one machine share its package system:
# one such test at a time installs.
SYSTEM_ROOT="$ROOT/system root"
if [ "$(id -u)" = 0 ]; then
    exec 9>/run/lock/vorlakin-install-package.lock
    flock -w 1800 9 || fail "another install_package test kept the package system for 30 minutes"
fi
if [ "$(id -u)" = 0 ] && ! dpkg-query -W vorlakin >/dev/null 2>&1; then
    SYSTEM_ROOT=
    trap 'apt_get purge vorlakin >/dev/null 2>&1; rm -rf "$ROOT"' EXIT
    apt_get -s install --no-install-recommends "$DEB" >"$ROOT/install.log" 2>&1 ||
        fail "apt cannot install the package here: $(tail -n 20 "$ROOT/install.log")"
    missing=$(awk '$1 == "Inst" && $2 != "vorlakin" { print $2 }' "$ROOT/install.log")
    [ -z "$missing" ] || fail "the machine lacks libraries the game needs (make deps installs them):" $missing
    apt_get install --no-install-recommends "$DEB" >"$ROOT/install.log" 2>&1 ||
        fail "apt-get install: $(tail -n 20 "$ROOT/install.log")"
    echo "ok: installed with apt-get"
else
    echo "not installed with apt (that needs root, and no vorlakin package present): played from the unpacked package"
    dpkg-deb -x "$DEB" "$SYSTEM_ROOT"
fi

e2e_init "$SYSTEM_ROOT/usr/libexec/vorlakin/vorlakin" "$SYSTEM_ROOT/usr/share/games/vorlakin" \
    "$SYSTEM_ROOT/usr/games/vorlakin"
if [ -z "$SYSTEM_ROOT" ]; then
    trap 'e2e_cleanup; apt_get purge vorlakin >/dev/null 2>&1; rm -rf "$ROOT"' EXIT
else
    trap 'e2e_cleanup; rm -rf "$ROOT"' EXIT
fi
start_xvfb
play_through_launcher "$SYSTEM_ROOT/usr/games/vorlakin" "$SYSTEM_ROOT/usr/share/games/vorlakin"
check_sdl_is_compat

if [ -z "$SYSTEM_ROOT" ]; then
    apt_get purge vorlakin >"$ROOT/purge.log" 2>&1 || fail "apt-get purge: $(tail -n 20 "$ROOT/purge.log")"
    ! dpkg-query -W vorlakin >/dev/null 2>&1 || fail "purged, dpkg still knows vorlakin"
    for f in games/vorlakin $INSTALLED_FILES; do
        [ ! -e "/usr/$f" ] || fail "purged, /usr/$f is left"
    done
    echo "ok: purged"
fi
echo "ok"
