#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "FakePlatform.h"
#include "combat/Team.h"
#include "shell/Random.h"
#include "shell/World.h"
#include "world/OceanRim.h"

namespace {

// A generated world of one fixed seed, freed at the end.
struct GeneratedWorld {
    GeneratedWorld() {
        fake::reset();
        world = World();
        seedRandom(gameRandom, 6);
        generateWorld();
    }
    ~GeneratedWorld() {
        freeWorld();
        world = World();
        fake::reset();
    }
};

// The worst step: the shell misses everything, so both sets are scanned to the end.
void BM_ShellStepMiss(benchmark::State &state) {
    GeneratedWorld generated;
    Shell shell{};
    for (auto _ : state) {
        shell.x = 0;
        shell.y = 3;
        shell.vx = 0.005f;
        shell.vy = 0;
        benchmark::DoNotOptimize(shell.step());
    }
    state.counters["triangles"] = world.rockTriangleCount + world.treeTriangleCount;
}
BENCHMARK(BM_ShellStepMiss);

// A whole flight from firing until it strikes or sinks, on a world restored each time.
void BM_WholeFlight(benchmark::State &state) {
    GeneratedWorld generated;
    Team &team = *world.team;
    const std::vector<ColorTriangle> rocks(world.rockTriangles, world.rockTriangles + world.rockTriangleCount);
    const std::vector<ColorTriangle> trees(world.treeTriangles, world.treeTriangles + world.treeTriangleCount);
    const std::vector<RimVertex> rim(world.rimVertices, world.rimVertices + world.rimVertexCount);
    int steps = 0, result = kShellFlying;
    for (auto _ : state) {
        team.shotInFlight = 0;
        team.units[0].aimAngle = 0.6f;
        team.fire(0.08f);
        steps = 0;
        result = kShellFlying;
        while (result == kShellFlying && steps < 5000) {
            result = team.shell->step();
            ++steps;
        }
        state.PauseTiming();
        std::memcpy(world.rockTriangles, rocks.data(), sizeof(ColorTriangle) * rocks.size());
        std::memcpy(world.treeTriangles, trees.data(), sizeof(ColorTriangle) * trees.size());
        std::memcpy(world.rimVertices, rim.data(), sizeof(RimVertex) * rim.size());
        fake::clearCalls();
        state.ResumeTiming();
    }
    state.counters["steps"] = steps;
    state.counters["struck rock"] = result == kShellHitRock;
}
BENCHMARK(BM_WholeFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
