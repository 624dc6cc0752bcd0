#!/usr/bin/env bash
# Compares the speed of two forms of the triangulation, run turn about in one
# process on the crust's points (see bench/compare/CompareTriangulation.cpp),
# after checking that they give the same triangles.
# Usage: bench/compare_triangulation.sh [BASE [CHANGED [POINTS [ROUNDS [SEED]]]]]
#   BASE and CHANGED are git revisions that have the triangulation_form target
#   (bench/CMakeLists.txt); BASE defaults to HEAD and CHANGED, left out or
#   "-", to the working tree.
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

# The revision's own triangulation_form module, built as a release build of
# the game builds its triangulation, with everything hidden but the module's
# two calls, so that the two forms can be loaded side by side.
library() {
    local tree=$1 name=$2 build="$work/build-$2"
    # Testing stays on: the benchmarks' folder, which holds the module,
    # needs the tests' folder.
    if ! { cmake -S "$tree" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
               -DCMAKE_CXX_VISIBILITY_PRESET=hidden -DCMAKE_VISIBILITY_INLINES_HIDDEN=ON &&
           cmake --build "$build" -j 2 --target triangulation_form; } >"$work/$name.log" 2>&1; then
        tail -n 20 "$work/$name.log" >&2
        echo "compare_triangulation: could not build the $name form's triangulation_form target" >&2
        exit 1
    fi
    find "$build" -name 'libtriangulation_form.so' -exec cp {} "$work/$name.so" \;
}

library "$(treeOf "$base" base)" base
library "$(treeOf "$changed" changed)" changed
g++ -std=c++17 -O2 -I"$root/src" "$root/bench/compare/CompareTriangulation.cpp" -ldl -o "$work/compare_triangulation"
"$work/compare_triangulation" "$work/base.so" "$work/changed.so" "${3:-200}" "${4:-400}" "${5:-20261217}"
