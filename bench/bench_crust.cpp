#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "TriangulationReference.h"
#include "shell/Random.h"
#include "shell/World.h"
#include "world/RockCrust.h"
#include "world/triangulation/Triangulation.h"

namespace {

// Points spread like the crust's: radius 1 minus a product of four draws.
std::vector<Vec2> crustLikePoints(int n) {
    Random random;
    seedRandom(random, 4242);
    std::vector<Vec2> points(n);
    for (Vec2 &p : points) {
        const double angle = nextRandom(random) * kRandomScale * 6.2831855;
        double depth = 1;
        for (int k = 0; k < 4; ++k) depth *= nextRandom(random) * kRandomScale;
        p.x = float((1 - depth) * std::sin(angle));
        p.y = float((1 - depth) * std::cos(angle));
    }
    return points;
}

}  // namespace

// The literal steps strung together as triangulate strings the game's; out of
// line, so that an instruction count can be limited to it by name.
__attribute__((noinline)) IndexTriangle *literalTriangulate(const Vec2 *points, IndexTriangle **triangles, int n,
                                                            int *count) {
    Edge *edges = nullptr;
    int edgeCount = 0;
    reference::buildEdges(points, &edges, n, &edgeCount);
    reference::removeDuplicateEdges(edges, edgeCount);
    reference::extractTriangles(edges, triangles, edgeCount, count);
    delete[] edges;
    return *triangles;
}

namespace {

// The whole crust of one fixed seed: 5000 draws, 200 points triangulated,
// colouring. Repeated, for the median and the spread.
void BM_GenerateRockCrust(benchmark::State &state) {
    int count = 0;
    for (auto _ : state) {
        seedRandom(gameRandom, 20261217);
        ColorTriangle *set = nullptr;
        generateRockCrust(&set, &count);
        benchmark::DoNotOptimize(set);
        delete[] set;
    }
    state.counters["triangles"] = count;
}
BENCHMARK(BM_GenerateRockCrust)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

template <IndexTriangle *(*Triangulate)(const Vec2 *, IndexTriangle **, int, int *)>
void BM_Triangulate(benchmark::State &state) {
    const int n = int(state.range(0));
    const std::vector<Vec2> points = crustLikePoints(n);
    setMaxEdgeLength(0);
    int count = 0;
    for (auto _ : state) {
        IndexTriangle *triangles = nullptr;
        Triangulate(points.data(), &triangles, n, &count);
        benchmark::DoNotOptimize(triangles);
        delete[] triangles;
    }
    state.counters["triangles"] = count;
}
BENCHMARK_TEMPLATE(BM_Triangulate, triangulate)->Name("BM_Triangulate")->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Triangulate, literalTriangulate)->Name("BM_TriangulateLiteral")->Arg(200)->Unit(benchmark::kMillisecond);
// Minutes' worth of pairs times edges: one pass is enough to see the growth.
BENCHMARK_TEMPLATE(BM_Triangulate, literalTriangulate)
    ->Name("BM_TriangulateLiteral")
    ->Arg(1000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// One pass each, for bench/count_instructions.sh to count under callgrind.
BENCHMARK_TEMPLATE(BM_Triangulate, triangulate)->Name("Count_Triangulate")->Arg(200)->Arg(1000)->Iterations(1);
BENCHMARK_TEMPLATE(BM_Triangulate, literalTriangulate)->Name("Count_TriangulateLiteral")->Arg(200)->Arg(1000)->Iterations(1);

}  // namespace
