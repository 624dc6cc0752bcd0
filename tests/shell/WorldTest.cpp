#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "replay/WorldHash.h"
#include "combat/Team.h"
#include "shell/Frame.h"
#include "shell/Random.h"
#include "shell/SceneAdvance.h"
#include "shell/World.h"
#include "world/Clouds.h"

namespace {

// Whole worlds of fixed seeds, bit for bit: every generator, in order, and the
// units after them. Any change to an order of draws, a rounding or a constant
// shows here. The same values hold for optimised and unoptimised builds.
TEST(WorldTest, FixedSeedsMakeTheSameWorlds) {
    struct Case {
        uint64_t seed;
        int rockTriangles;
        uint64_t hash;
    };
    const Case cases[] = {
        {1, 361, 11346385217107415853ull},
        {20261217, 363, 14140990167334464258ull},
        {1766000000, 375, 16824921594804960271ull},
    };
    for (const Case &c : cases) {
        fake::reset();
        world = World();
        seedRandom(gameRandom, c.seed);
        generateWorld();
        EXPECT_EQ(world.rockTriangleCount, c.rockTriangles) << "seed " << c.seed;
        EXPECT_EQ(hashWorld(), c.hash) << "seed " << c.seed;
        EXPECT_EQ(world.treeTriangleCount, 600);
        EXPECT_EQ(world.starCount, 150);
        EXPECT_EQ(world.cloudCount, 600);
        EXPECT_EQ(world.rimVertexCount, 200);
        EXPECT_EQ(world.team->unitCount, 4);
        freeWorld();
        EXPECT_EQ(world.team, nullptr);
        EXPECT_EQ(world.rockTriangles, nullptr);
    }
}

// The frames that follow are exact too: a hundred frames of rim, clouds and
// the aim marker from a fixed seed, drawn or taken without drawing.
TEST(WorldTest, FixedSeedFramesStayTheSame) {
    struct Case {
        const char *name;
        void (*step)();
    };
    const Case cases[] = {{"drawn", runFrame}, {"undrawn", advanceScene}};
    for (const Case &c : cases) {
        fake::reset();
        world = World();
        seedRandom(gameRandom, 20261217);
        generateWorld();
        for (int i = 0; i < 100; ++i) c.step();
        catchUpCloudOutlines();
        EXPECT_EQ(hashWorld(), 1150595165620182231ull) << c.name;
        freeWorld();
    }
}

}  // namespace
