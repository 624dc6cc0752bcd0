#!/usr/bin/env bash
# Every compiler setting that would quietly change the worlds stops the build
# with a message that names it; the project's own settings compile.
#   exact_arithmetic_guard.sh COMPILER SOURCE_DIR
set -u
compiler=$1
src=$2
unit=$(mktemp --suffix=.cpp)
trap 'rm -f "$unit"' EXIT
printf '#include "shell/ExactArithmetic.h"\nint main() { return 0; }\n' >"$unit"

is_gcc=0
"$compiler" --version | grep -q -i 'g++\|gcc' && is_gcc=1

failures=0
# flags | what the message must name ("" = must compile) | gcc: only GCC says so
while IFS='|' read -r flags expected only; do
    [ "${only# }" = gcc ] && [ $is_gcc -eq 0 ] && continue
    flags=${flags% }
    expected=${expected# }
    expected=${expected% }
    # shellcheck disable=SC2086
    output=$("$compiler" -std=c++17 -fsyntax-only -I"$src" $flags "$unit" 2>&1)
    status=$?
    if [ -z "$expected" ]; then
        [ $status -eq 0 ] || { echo "FAIL: '$flags' should compile: $output"; failures=$((failures + 1)); }
    elif [ $status -eq 0 ]; then
        echo "FAIL: '$flags' compiled; it must stop the build"; failures=$((failures + 1))
    elif ! grep -q -- "$expected" <<<"$output"; then
        echo "FAIL: '$flags' stopped the build without naming '$expected': $output"; failures=$((failures + 1))
    else
        echo "ok: '$flags' stops the build ($expected)"
    fi
done <<'CASES'
-O2 -ffp-contract=off -fno-tree-slp-vectorize |
-ffast-math | -ffast-math
-O3 -ffast-math | -ffast-math
-ffinite-math-only | -ffinite-math-only
-ffast-math -fno-finite-math-only | unsafe-math | gcc
-funsafe-math-optimizations | unsafe-math | gcc
-fassociative-math -fno-signed-zeros -fno-trapping-math | unsafe-math | gcc
-freciprocal-math | unsafe-math | gcc
CASES

# x87 arithmetic: GCC on x86-64 can be told to use it; other compilers refuse.
if [ $is_gcc -eq 1 ] && "$compiler" -dumpmachine | grep -q x86_64; then
    output=$("$compiler" -std=c++17 -fsyntax-only -I"$src" -mfpmath=387 "$unit" 2>&1)
    if [ $? -ne 0 ] && grep -q 'x87' <<<"$output"; then
        echo "ok: '-mfpmath=387' stops the build (x87)"
    else
        echo "FAIL: '-mfpmath=387' did not stop the build naming x87: $output"; failures=$((failures + 1))
    fi
fi
[ $failures -eq 0 ]
