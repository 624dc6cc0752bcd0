#include <cstring>
#include <vector>

#include "ComputerFixture.h"
#include "replay/WorldHash.h"
#include "computer/ShotPlanner.h"

namespace {

// Plans to the end in slices of `budget` steps; the number of slices.
int planAll(ShotPlanner &planner, int budget = 1 << 20) {
    int slices = 1;
    while (!planner.think(budget)) ++slices;
    return slices;
}

bool killsAnEnemy(const ShotPlanner &planner) {
    const ShotOutcome &o = planner.plan().predicted;
    return enemiesKilled(planner.battlefield(), o) > 0 && !killsShooter(planner.battlefield(), o);
}

bool samePlan(const Plan &a, const Plan &b) {
    return a.turnFrames == b.turnFrames && a.chargeFrames == b.chargeFrames && a.aim == b.aim &&
           a.power == b.power && a.predicted.result == b.predicted.result && a.predicted.steps == b.predicted.steps &&
           a.predicted.x == b.predicted.x && a.predicted.y == b.predicted.y &&
           a.predicted.killed == b.predicted.killed && a.missedOnPurpose == b.missedOnPurpose;
}

class PlanningTest : public ComputerTest, public ::testing::WithParamInterface<uint64_t> {};

// Between slices the frame loop runs on the real world, so every slice must
// leave it exactly as it was: the hash (which covers the random generator),
// the World's array fields and sound bank, and no sound or drawing at all.
// The silent tree-hit sounds, null chunks, are the only calls.
TEST_P(PlanningTest, SlicesLeaveTheWorldAsItWas) {
    makeWorld(GetParam(), true);
    const uint64_t before = hashWorld();
    const World fields = world;
    auto unchanged = [&](const char *when) {
        EXPECT_EQ(hashWorld(), before) << when;
        EXPECT_EQ(world.rockTriangles, fields.rockTriangles) << when;
        EXPECT_EQ(world.rockTriangleCount, fields.rockTriangleCount) << when;
        EXPECT_EQ(world.treeTriangles, fields.treeTriangles) << when;
        EXPECT_EQ(world.treeTriangleCount, fields.treeTriangleCount) << when;
        EXPECT_EQ(world.rimVertices, fields.rimVertices) << when;
        EXPECT_EQ(world.rimVertexCount, fields.rimVertexCount) << when;
        EXPECT_EQ(world.clouds, fields.clouds) << when;
        EXPECT_EQ(world.cloudCount, fields.cloudCount) << when;
        EXPECT_EQ(std::memcmp(&world.sounds, &fields.sounds, sizeof world.sounds), 0) << when;
        int silent = 0;
        for (const fake::Call &c : fake::calls()) {
            EXPECT_EQ(c.name, "Mix_PlayChannelTimed") << when;
            EXPECT_EQ(c.text, "") << when;
            ++silent;
        }
        fake::clearCalls();
        return silent;
    };

    ShotPlanner planner;
    planner.begin(settingsFor(Level::Hard), 1);
    int slices = 0, treeHitsHeard = 0;
    while (!planner.think(2000)) {
        ++slices;
        treeHitsHeard += unchanged("between slices");
    }
    treeHitsHeard += unchanged("after the last slice");
    EXPECT_GT(slices, 10);
    EXPECT_GT(treeHitsHeard, 0);  // flights did hit trees, and nothing was heard

    planner.flyNow(0, 50);
    unchanged("after a shot flown at once");
    planner.playPlanOnScratch();
    unchanged("after the plan's aftermath");
}

// The same plan whatever the slices: a flight resumes where the last slice left it.
TEST_P(PlanningTest, SlicingDoesNotChangeThePlan) {
    makeWorld(GetParam());
    for (Level level : {Level::Hard, Level::Easy}) {
        ShotPlanner whole, sliced;
        whole.begin(settingsFor(level), 5);
        sliced.begin(settingsFor(level), 5);
        EXPECT_EQ(planAll(whole), 1);
        EXPECT_GT(planAll(sliced, 37), 1000);
        EXPECT_TRUE(samePlan(whole.plan(), sliced.plan())) << levelName(level);
        EXPECT_EQ(whole.flightsFlown(), sliced.flightsFlown());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlanningTest, ::testing::Values(1, 2, 6));

struct KillCase {
    uint64_t seed;
    int shooter;  // whose first turn it is
};

class HardTest : public ComputerTest, public ::testing::WithParamInterface<KillCase> {};

// Hard finds a kill wherever flying every shot there is finds one. The other
// levels may miss on purpose, but never at themselves.
TEST_P(HardTest, FindsAKillWheneverEveryShotFlownDoes) {
    makeWorld(GetParam().seed);
    world.team->currentUnit = GetParam().shooter;

    ShotPlanner every;
    every.begin(exhaustiveSearch(), 0);
    planAll(every);
    ShotPlanner hard;
    hard.begin(settingsFor(Level::Hard), 0);
    planAll(hard);
    EXPECT_EQ(killsAnEnemy(hard), killsAnEnemy(every));
    EXPECT_LE(hard.flightsFlown(), every.flightsFlown());

    for (Level level : {Level::Normal, Level::Easy}) {
        ShotPlanner planner;
        planner.begin(settingsFor(level), GetParam().seed);
        planAll(planner);
        EXPECT_FALSE(killsShooter(planner.battlefield(), planner.plan().predicted)) << levelName(level);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HardTest,
                         ::testing::Values(KillCase{1, 0}, KillCase{2, 0}, KillCase{3, 0}, KillCase{4, 0},
                                           KillCase{5, 1}, KillCase{6, 2}, KillCase{7, 3}));

// With the rock gone from around the one enemy left, no strike can reach it:
// hard then flies every shot there is before it settles for a miss, and the
// miss it plays spares the shooter.
TEST_F(ComputerTest, WithNoKillAnywhereHardFliesEveryShot) {
    makeWorld(3);
    Team &team = *world.team;
    team.units[2].health = team.units[3].health = 0;
    const Unit &enemy = team.units[1];
    for (int i = 0; i < world.rockTriangleCount; ++i) {
        ColorTriangle &t = world.rockTriangles[i];
        const float xs[3] = {t.x0, t.x1, t.x2}, ys[3] = {t.y0, t.y1, t.y2};
        for (int k = 0; k < 3; ++k) {
            const double dx = double(xs[k]) - enemy.x, dy = double(ys[k]) - enemy.y;
            if (dx * dx + dy * dy < 0.5 * 0.5) t.x0 = t.y0 = t.x1 = t.y1 = t.x2 = t.y2 = 0;
        }
    }

    ShotPlanner hard;
    hard.begin(settingsFor(Level::Hard), 0);
    planAll(hard);
    EXPECT_EQ(hard.flightsFlown(), hard.choices().aimCount() * ShotChoices::chargeFrameCount());
    EXPECT_EQ(hard.plan().predicted.killed, 0u);
    EXPECT_NE(hard.plan().predicted.result, kShellFlying);
}

}  // namespace
