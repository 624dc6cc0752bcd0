// The game's own share of start-up: the whole world of one seed, and each
// generator's part of it, in the order generateWorld runs them (each draws
// on from where the previous one left the shared sequence).
#include <benchmark/benchmark.h>

#include <ctime>

#include "combat/Team.h"
#include "shell/Random.h"
#include "shell/World.h"
#include "world/Clouds.h"
#include "world/OceanRim.h"
#include "world/RockCrust.h"
#include "world/Sky.h"
#include "world/Trees.h"

namespace {

constexpr uint64_t kSeed = 6;

void BM_GenerateWorld(benchmark::State &state) {
    for (auto _ : state) {
        world = World();
        seedRandom(gameRandom, kSeed);
        generateWorld();
        benchmark::DoNotOptimize(world.team);
        freeWorld();
    }
}
BENCHMARK(BM_GenerateWorld)->Unit(benchmark::kMillisecond);

double cpuMilliseconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// This thread's CPU milliseconds in `step` (a busy machine stretches the wall
// clock, not this), added to the counter of that name.
template <typename Step>
void timed(benchmark::State &state, const char *name, Step step) {
    const double start = cpuMilliseconds();
    step();
    state.counters[name] += cpuMilliseconds() - start;
}

void BM_GenerateWorldSteps(benchmark::State &state) {
    for (const char *name : {"rock_cpu_ms", "trees_cpu_ms", "stars_cpu_ms", "clouds_cpu_ms", "rim_cpu_ms", "team_cpu_ms"})
        state.counters[name] = benchmark::Counter(0, benchmark::Counter::kAvgIterations);
    for (auto _ : state) {
        world = World();
        seedRandom(gameRandom, kSeed);
        timed(state, "rock_cpu_ms", [] { generateRockCrust(&world.rockTriangles, &world.rockTriangleCount); });
        timed(state, "trees_cpu_ms", [] { generateTrees(&world.treeTriangles, &world.treeTriangleCount); });
        timed(state, "stars_cpu_ms", [] { generateStars(&world.stars, &world.starCount); });
        timed(state, "clouds_cpu_ms", [] { generateClouds(&world.clouds, &world.cloudCount); });
        timed(state, "rim_cpu_ms", [] { generateRim(&world.rimVertices, &world.rimVertexCount); });
        timed(state, "team_cpu_ms", [] { world.team = new Team(); });
        freeWorld();
    }
}
BENCHMARK(BM_GenerateWorldSteps)->Unit(benchmark::kMillisecond);

}  // namespace
