#!/usr/bin/env bash
# Instructions spent in the game's triangulation and in the literal one, on
# the same crust-like points, counted by callgrind (repeatable on a busy
# machine, unlike time). Usage: bench/count_instructions.sh BUILD_DIR
set -euo pipefail
bench="$1/bench/bench_crust"
count() {  # function name, benchmark name
    valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect="$1" \
        "$bench" --benchmark_filter="^$2\$" 2>&1 >/dev/null | sed -n 's/.*Collected : *//p'
}
for n in 200 1000; do
    fast=$(count 'triangulate(*' "Count_Triangulate/$n/iterations:1")
    literal=$(count 'literalTriangulate(*' "Count_TriangulateLiteral/$n/iterations:1")
    echo "triangulation of $n crust-like points: literal $literal instructions, fast $fast, ratio $((literal / fast))"
done
