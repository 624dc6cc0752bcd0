#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "shell/Random.h"
#include "shell/World.h"
#include "world/RockCrust.h"
#include "world/Triangulation.h"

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

// The whole crust of one fixed seed: 5000 draws, 200 points triangulated, colouring.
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
BENCHMARK(BM_GenerateRockCrust)->Unit(benchmark::kMillisecond);

void BM_Triangulate(benchmark::State &state) {
    const int n = int(state.range(0));
    const std::vector<Vec2> points = crustLikePoints(n);
    setMaxEdgeLength(0);
    int count = 0;
    for (auto _ : state) {
        IndexTriangle *triangles = nullptr;
        triangulate(points.data(), &triangles, n, &count);
        benchmark::DoNotOptimize(triangles);
        delete[] triangles;
    }
    state.counters["triangles"] = count;
}
BENCHMARK(BM_Triangulate)->Arg(200)->Unit(benchmark::kMillisecond);
// Minutes' worth of pairs times edges: one pass is enough to see the growth.
BENCHMARK(BM_Triangulate)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
