#!/usr/bin/env bash
# The layering of src/ as it is, and the checker itself on small trees that
# break each rule once: it must pass the first and fail every other.
#
#   check_layers_test.sh SRC
set -uo pipefail
src=${1:?usage: check_layers_test.sh SRC}
here=$(cd "$(dirname "$0")" && pwd)
check=$here/check_layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

expect() {  # expect WANTED_STATUS NAME TREE [SAYS]
    local wanted=$1 name=$2 tree=$3 says=${4:-}
    local out status
    out=$(bash "$check" "$tree" 2>&1); status=$?
    if [ "$status" -ne "$wanted" ] || { [ -n "$says" ] && ! grep -qF "$says" <<<"$out"; }; then
        echo "FAIL $name: status $status (wanted $wanted)"; echo "$out" | sed 's/^/    /'
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

# A tree of three rooms, top down: high, low; World.h shared from low.
tree() {
    local t=$work/$1
    mkdir -p "$t/high" "$t/low"
    printf 'high\nlow\nshared low/World.h\n' >"$t/layers.txt"
    printf '#include "low/Thing.h"\n#include "high/Other.h"\n' >"$t/high/A.cpp"
    printf '#include "low/World.h"\n#include <vector>\n' >"$t/low/B.cpp"
    echo "$t"
}

expect 0 "the game's own tree" "$src"
expect 0 "a tree that keeps the rules" "$(tree good)"
t=$(tree upward); printf '#include "high/A.h"\n' >>"$t/low/B.cpp"
expect 1 "an include that runs upward" "$t" "src/low/B.cpp includes high/A.h: high is above low"
t=$(tree indented); printf '  #  include "high/A.h"  // why\n' >>"$t/low/C.h"
expect 1 "an upward include written loosely" "$t" "src/low/C.h includes high/A.h"
t=$(tree unplaced); mkdir "$t/extra"; printf '\n' >"$t/extra/D.cpp"
expect 1 "a room the rules do not place" "$t" "src/extra: a room"
t=$(tree unknown); printf '#include "nowhere/E.h"\n' >>"$t/high/A.cpp"
expect 1 "an include of no room" "$t" "includes nowhere/E.h: no such room"
t=$(tree deeper); mkdir -p "$t/low/sub"; printf '#include "high/A.h"\n' >"$t/low/sub/F.cpp"
expect 1 "a file deeper in a room" "$t" "src/low/sub/F.cpp includes high/A.h"

echo "$((7 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
