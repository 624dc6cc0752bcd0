// Per-frame cost of the sky layers: the rim's wave step, the clouds' steps,
// and their drawing into the recording stand-in (which adds its own logging).
#include <benchmark/benchmark.h>

#include "FakePlatform.h"
#include "shell/Random.h"
#include "shell/World.h"
#include "world/Clouds.h"
#include "world/OceanRim.h"
#include "world/Sky.h"

namespace {

// Builds just the three sky layers in the global world, from seed 1; rock, trees and team stay as
// World() leaves them. Since the state is global, two of these must not be alive at once.
struct SkyWorld {
    SkyWorld() {
        world = World();
        seedRandom(gameRandom, 1);
        generateStars(&world.stars, &world.starCount);
        generateClouds(&world.clouds, &world.cloudCount);
        generateRim(&world.rimVertices, &world.rimVertexCount);
    }
    // The arrays go first, because assigning World() overwrites the pointers to them.
    ~SkyWorld() {
        delete[] world.stars;
        delete[] world.clouds;
        delete[] world.rimVertices;
        world = World();
    }
};

void BM_GenerateSky(benchmark::State &state) {
    // Seeded once, outside the loop, so each iteration draws on from where the last one stopped
    // and the time averages over many different skies.
    seedRandom(gameRandom, 1);
    for (auto _ : state) {
        Star *stars;
        Cloud *clouds;
        RimVertex *rim;
        int count;
        generateStars(&stars, &count);
        generateClouds(&clouds, &count);
        generateRim(&rim, &count);
        benchmark::DoNotOptimize(clouds);
        delete[] stars;
        delete[] clouds;
        delete[] rim;
    }
}
BENCHMARK(BM_GenerateSky);

void BM_StepRim(benchmark::State &state) {
    SkyWorld sky;
    for (auto _ : state) {
        stepRim();
        benchmark::DoNotOptimize(world.rimVertices);
    }
}
BENCHMARK(BM_StepRim);

void BM_StepAllClouds(benchmark::State &state) {
    SkyWorld sky;
    for (auto _ : state) {
        // One iteration moves the whole set, so the figure is the cost per frame, not per cloud.
        for (int i = 0; i < world.cloudCount; ++i) stepCloud(&world.clouds[i]);
        benchmark::DoNotOptimize(world.clouds);
    }
}
BENCHMARK(BM_StepAllClouds);

// One frame of the three layers as runFrame calls them.
void BM_SkyFrame(benchmark::State &state) {
    SkyWorld sky;
    fake::reset();
    for (auto _ : state) {
        drawSky();
        drawRim();
        drawClouds();
        // The calls logged by this frame are dropped off the clock; otherwise the log would grow
        // with every iteration.
        state.PauseTiming();
        fake::clearCalls();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SkyFrame);

}  // namespace
