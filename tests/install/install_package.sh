# The Debian package: built by CPack from the build folder, its control data
# and contents as a player's system expects them, lintian without errors, and
# the game played from the package's files extracted into a scratch root.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/lib_install.sh"
BUILD=$(readlink -f "$1")

if is_sanitizer_build "$BUILD/game/vorlakin"; then
    echo "skipped: a sanitizer build is not packaged; install_tree checks its installed game"
    exit 77
fi

ROOT=$(mktemp -d /tmp/vorlakin-package.XXXXXX)
trap 'rm -rf "$ROOT"' EXIT

cpack --config "$BUILD/CPackConfig.cmake" -B "$ROOT/out" >"$ROOT/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$ROOT/cpack.log")"
DEB=$(ls "$ROOT"/out/vorlakin_*.deb 2>/dev/null)
[ -f "$DEB" ] || fail "no package was made: $(cat "$ROOT/cpack.log")"

field() {
    dpkg-deb -f "$DEB" "$1"
}
[ "$(field Package)" = vorlakin ] || fail "package name: $(field Package)"
[ "$(field Section)" = games ] || fail "section: $(field Section)"
# From the libraries the game links, found by dpkg-shlibdeps.
depends=$(field Depends)
for lib in libc6 libstdc++6 libsdl-mixer1.2 libglu1-mesa; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
[ "$(field Description | wc -l)" -gt 3 ] || fail "no long description: $(field Description)"

dpkg-deb -c "$DEB" | awk '{print $6}' | sed 's|^\./usr/||' >"$ROOT/contents"
for f in $INSTALLED_FILES; do
    grep -qxF "$f" "$ROOT/contents" || fail "the package lacks $f"
done
echo "ok: control and contents"

# lintian refuses to run as root unless told; CI runs as root.
allow_root=
[ "$(id -u)" = 0 ] && allow_root=--allow-root
lintian $allow_root "$DEB" >"$ROOT/lintian.txt" 2>&1
cat "$ROOT/lintian.txt"
grep -q '^E: ' "$ROOT/lintian.txt" && fail "lintian reports errors"
echo "ok: lintian"

dpkg-deb -x "$DEB" "$ROOT/system root"
e2e_init "$ROOT/system root/usr/libexec/vorlakin/vorlakin" "$ROOT/system root/usr/share/games/vorlakin" \
    "$ROOT/system root/usr/games/vorlakin"
trap 'e2e_cleanup; rm -rf "$ROOT"' EXIT
start_xvfb
play_through_launcher "$ROOT/system root/usr/games/vorlakin" "$ROOT/system root/usr/share/games/vorlakin"
echo "ok"
