// Prints, for each seed on the command line, the world it makes and the world
// after a hundred steps taken without drawing: "seed S triangles T hash H
// stepped H". Built natively and as WebAssembly, so that the two builds'
// lines can be compared over many seeds, the golden worlds' among them.

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "replay/WorldHash.h"
#include "shell/Random.h"
#include "shell/SceneAdvance.h"
#include "shell/World.h"
#include "world/Clouds.h"

namespace {

constexpr int kSteps = 100;

}  // namespace

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        char *end = nullptr;
        const uint64_t seed = std::strtoull(argv[i], &end, 10);
        if (!end || *end != '\0') {
            std::fprintf(stderr, "not a seed: %s\n", argv[i]);
            return 2;
        }
        world = World();
        seedRandom(gameRandom, seed);
        generateWorld();
        const uint64_t made = hashWorld();
        for (int step = 0; step < kSteps; ++step) advanceScene();
        catchUpCloudOutlines();
        std::printf("seed %" PRIu64 " triangles %d hash %016" PRIx64 " stepped %016" PRIx64 "\n", seed,
                    world.rockTriangleCount, made, hashWorld());
        freeWorld();
    }
    return 0;
}
