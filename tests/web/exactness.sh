#!/bin/bash
# The browser build computes what the native game computes: every replay given
# verifies with node to the same output and the same status as with
# `vorlakin --verify`, and the worlds of many seeds hash the same.
# Usage: exactness.sh VORLAKIN WORLD_HASHES WEB_BUILD REPLAY_TESTS_DIR
set -u
vorlakin=$1 hashes=$2 web=$3 replays=$4
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
for f in "$web/vorlakin-verify.js" "$web/world-hashes.js"; do
    [ -f "$f" ] || { echo "missing $f: run make web"; exit 1; }
done

# The golden worlds' seeds, then a spread of others: sines and cosines of
# many angles, each world's own.
seeds="1 20261217 1766000000 $(seq 2 200) $(seq 4294967200 4294967300)"

failures=0 files=0
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
long=$(dirname "$0")/long_replays.txt
for file in "$replays"/games/*.vkr "$replays"/corpus/*; do
    grep -qx "$(basename "$file")" "$long" && continue
    files=$((files + 1))
    env -u DISPLAY "$vorlakin" --verify "$file" >"$out/native" 2>&1
    native=$?
    node "$web/vorlakin-verify.js" "$file" >"$out/web" 2>&1
    browser=$?
    if [ $native != $browser ] || ! cmp -s "$out/native" "$out/web"; then
        echo "DIFFERS: $file (status $native natively, $browser in WebAssembly)"
        diff "$out/native" "$out/web" | head -5
        failures=$((failures + 1))
    fi
done
echo "$files replays: $failures differ"

# shellcheck disable=SC2086
"$hashes" $seeds >"$out/native" || { echo "native world_hashes failed"; exit 1; }
# shellcheck disable=SC2086
node "$web/world-hashes.js" $seeds >"$out/web" || { echo "world-hashes.js failed"; exit 1; }
worlds=$(wc -l <"$out/native")
if ! cmp -s "$out/native" "$out/web"; then
    echo "worlds differ:"
    diff "$out/native" "$out/web" | head -10
    failures=$((failures + 1))
fi
echo "$worlds worlds compared"
[ "$worlds" -gt 300 ] || { echo "too few worlds"; exit 1; }
[ $failures = 0 ]
