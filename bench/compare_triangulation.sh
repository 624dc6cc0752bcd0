#!/usr/bin/env bash
# Compares the speed of two forms of the triangulation, run turn about in one
# process on the crust's points (see bench/compare/CompareTriangulation.cpp),
# after checking that they give the same triangles.
# Usage: bench/compare_triangulation.sh [BASE [CHANGED [POINTS [ROUNDS [SEED]]]]]
#   BASE and CHANGED are git revisions, from c2c6b1c on; BASE defaults to HEAD
#   and CHANGED, left out or "-", to the working tree.
set -euo pipefail
root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
base=${1:-HEAD}
changed=${2:--}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The source tree of a revision, or of the working tree for "-".
treeOf() {
    if [ "$1" = "-" ]; then
        echo "$root"
    else
        mkdir -p "$work/$2"
        git -C "$root" archive "$1" | tar -x -C "$work/$2"
        echo "$work/$2"
    fi
}

# The triangulation's sources are the ones the fuzz target builds.
library() {
    local tree=$1 name=$2 sources
    sources=$(sed -n '/^FUZZ_SOURCES/,/[^\\]$/p' "$tree/Makefile" | tr -d '\\' | tr ' \t' '\n\n' | grep '^src/') || {
        echo "compare_triangulation: $tree/Makefile lists no FUZZ_SOURCES (revisions from c2c6b1c on)" >&2
        exit 1
    }
    g++ -std=c++17 -O3 -DNDEBUG -ffp-contract=off -fno-tree-slp-vectorize -fPIC -shared -fvisibility=hidden \
        $(sdl-config --cflags) -I"$tree/src" "$root/bench/compare/TriangulationEntry.cpp" \
        $(printf "$tree/%s " $sources) -o "$work/$name.so"
}

library "$(treeOf "$base" base)" base
library "$(treeOf "$changed" changed)" changed
g++ -std=c++17 -O2 -I"$root/src" "$root/bench/compare/CompareTriangulation.cpp" -ldl -o "$work/compare_triangulation"
"$work/compare_triangulation" "$work/base.so" "$work/changed.so" "${3:-200}" "${4:-400}" "${5:-20261217}"
