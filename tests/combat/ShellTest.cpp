/*
 * Checks how a shot is fired, flies and ends, first through Team::fire and Shell::step on their
 * own and then through Team::frame. A typical test sets up terrain, launches a shell by hand,
 * takes one step or frame, and reads back the shell, the triangles, the recorded calls and the
 * random generator's state. The world borrows raw pointers to the fixture's vectors, so terrain
 * goes in through the helpers, which keep pointer and count in step.
 */
#include <cmath>
#include <vector>

#include "CombatFixture.h"

namespace {

// The vectors own the terrain and the rim, and world merely points at them. TearDown resets world
// before these members are destroyed, so no pointer outlives its vector.
class ShellTest : public CombatTest {
protected:
    void SetUp() override {
        // The base goes first because it replaces world, which would wipe rim pointers set
        // earlier.
        CombatTest::SetUp();
        // A calm ring of 200 vertices at radius 0.85, at rest.
        rim.assign(200, RimVertex{0, 0.85f, 0});
        // Angles start on the +y axis, so vertex 0 sits at (0, 0.85) and vertex 100, half of the
        // 200 steps on, lies opposite it.
        for (int i = 0; i < 200; ++i) rim[i].angle = float(i * (6.2831855f / 200.0));
        world.rimVertices = rim.data();
        world.rimVertexCount = 200;
    }

    void setRocks(std::vector<ColorTriangle> set) {
        rocks = std::move(set);
        world.rockTriangles = rocks.data();
        world.rockTriangleCount = int(rocks.size());
    }
    void setTrees(std::vector<ColorTriangle> set) {
        trees = std::move(set);
        world.treeTriangles = trees.data();
        world.treeTriangleCount = int(trees.size());
    }

    std::vector<ColorTriangle> rocks, trees;
    std::vector<RimVertex> rim;
};

// ---- firing -------------------------------------------------------------------

TEST_F(ShellTest, FireRefusedWhileAShotIsUnderWay) {
    Shell &flying = launch(0.1f, 1.5f, 0.001f, 0);
    team->explosion.reset(new Explosion{2.0f, 0.1f, 1.0f});
    // Copied before the call, so that the last check shows a refused shot uses up no draw.
    const Random before = gameRandom;

    EXPECT_FALSE(team->fire(0.05f));

    EXPECT_TRUE(fake::calls().empty());  // not even a sound
    EXPECT_EQ(team->shell.get(), &flying);
    EXPECT_EQ(flying.x, 0.1f);
    EXPECT_EQ(flying.vx, 0.001f);
    EXPECT_EQ(team->explosion->t, 2.0f);
    EXPECT_EQ(team->currentUnit, 0);
    EXPECT_EQ(team->shotInFlight, 1);
    EXPECT_EQ(gameRandom.state, before.state);
}

struct FireCase {
    float aim, power;
    float muzzleX, muzzleY, vx, vy;
};

class FireTest : public ShellTest, public ::testing::WithParamInterface<FireCase> {};

// The shell leaves from the barrel tip at 0.1 x power along the barrel.
TEST_P(FireTest, ShellLeavesTheMuzzle) {
    const FireCase &c = GetParam();
    placeUnit(0, 0, 0.98f);
    team->units[0].aimAngle = c.aim;

    EXPECT_TRUE(team->fire(c.power));

    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"Fire.wav"}));
    EXPECT_EQ(team->shotInFlight, 1);
    ASSERT_NE(team->shell, nullptr);
    const Shell &s = *team->shell;
    EXPECT_NEAR(s.x, c.muzzleX, 1e-7);
    EXPECT_NEAR(s.y, c.muzzleY, 1e-7);
    EXPECT_NEAR(s.vx, c.vx, 1e-9);
    EXPECT_NEAR(s.vy, c.vy, 1e-9);
    // The muzzle is the trail's head, with zeros behind it; draw() leaves out points with a zero
    // coordinate, so unfilled places stay invisible.
    EXPECT_EQ(s.trail[0][0], s.x);
    EXPECT_EQ(s.trail[0][1], s.y);
    for (int i = 1; i < kTrailLength; ++i) EXPECT_TRUE(s.trail[i][0] == 0 && s.trail[i][1] == 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Aims, FireTest,
                         ::testing::Values(FireCase{0, 0.11f, 0, 1.08f, 0, 0.011f},
                                           FireCase{1.5707964f, 0.001f, 0.1f, 0.98f, 0.0001f, 0},
                                           FireCase{-0.5235988f, 0.05f, -0.05f, 1.0666026f, -0.0025f,
                                                    0.0043301270f}));

// ---- one flight step ------------------------------------------------------------

TEST_F(ShellTest, StepMovesThenShiftsTheTrail) {
    Shell &s = launch(0, 1.5f, 0.01f, 0);
    // Gives each older point its own index as x, so a shift by one place shows as i - 1 at index
    // i.
    for (int i = 1; i < kTrailLength; ++i) {
        s.trail[i][0] = float(i);
        s.trail[i][1] = 1;
    }
    EXPECT_EQ(s.step(), kShellFlying);
    EXPECT_EQ(s.x, 0.01f);
    EXPECT_EQ(s.trail[0][0], 0.01f);
    EXPECT_EQ(s.trail[0][1], 1.5f);
    EXPECT_EQ(s.trail[1][0], 0.0f);  // the old head
    EXPECT_EQ(s.trail[1][1], 1.5f);
    EXPECT_EQ(s.trail[2][0], 1.0f);
    EXPECT_EQ(s.trail[49][0], 48.0f);  // point 49 dropped
}

// Gravity pulls towards the centre by 0.0001 / d^2, after the move.
TEST_F(ShellTest, GravityFallsOffWithTheSquareOfTheDistance) {
    // At (0, 2) the pull is 0.0001 / 4 = 0.000025, straight down; at (0.6, -0.8) the distance is
    // 1, so it splits into -0.00006 and 0.00008. The shells start at rest, so the velocity after
    // one step is the pull alone.
    struct Case {
        float x, y;
        double ax, ay;
    } cases[] = {{0, 2, 0, -0.000025}, {-1, 0, 0.0001, 0}, {0.6f, -0.8f, -0.00006, 0.00008}};
    for (const Case &c : cases) {
        Shell &s = launch(c.x, c.y, 0, 0);
        EXPECT_EQ(s.step(), kShellFlying);
        EXPECT_NEAR(s.vx, c.ax, 1e-11) << c.x << ", " << c.y;
        EXPECT_NEAR(s.vy, c.ay, 1e-11) << c.x << ", " << c.y;
    }
}

// The ocean test is a strict radius test against the float 0.84, whatever the rim does.
TEST_F(ShellTest, SinksStrictlyBelowRadius084) {
    Shell &at = launch(0, 0.84f, 0, 0);
    EXPECT_EQ(at.step(), kShellFlying);
    // launch() destroys the previous shell, so `at` must not be read from here on. nextafter gives
    // the largest float below 0.84f.
    Shell &below = launch(0, std::nextafter(0.84f, 0.0f), 0, 0);
    EXPECT_EQ(below.step(), kShellSank);
    EXPECT_EQ(below.vy, 0.0f);  // no gravity after the splash
    EXPECT_TRUE(effectsPlayed().empty());  // the splash sound belongs to the frame
}

TEST_F(ShellTest, SinkingSplashesTheRimNearTheShell) {
    Shell &s = launch(0, 0.8f, 0, 0);
    EXPECT_EQ(s.step(), kShellSank);
    EXPECT_LT(rim[0].radialVelocity, 0.0f);    // pulled in towards the shell below it
    EXPECT_EQ(rim[100].radialVelocity, 0.0f);  // the far side is out of reach
}

TEST_F(ShellTest, RockWinsOverATreeAtTheSamePoint) {
    setRocks({triangleAround(5, 5, 0.1f), triangleAround(0, 1.5f, 0.1f)});
    setTrees({triangleAround(0, 1.5f, 0.1f)});
    // The move lands on (0, 1.5), the middle of both triangles. The far rock at index 0 shows that
    // the search goes on past a miss.
    Shell &s = launch(0, 1.49f, 0, 0.01f);
    const Random before = gameRandom;

    EXPECT_EQ(s.step(), kShellHitRock);

    EXPECT_FALSE(isRemoved(rocks[0]));
    EXPECT_TRUE(isRemoved(rocks[1]));
    EXPECT_EQ(rocks[1].r0, 0.5f);  // colours stay
    EXPECT_FALSE(isRemoved(trees[0]));
    EXPECT_EQ(s.vy, 0.01f);  // the blast centre is where it struck; velocity untouched
    EXPECT_EQ(s.y, 1.5f);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_EQ(gameRandom.state, before.state);
}

// A tree hit: one draw picks the sound, the triangle goes, the radial part of the
// velocity turns round and the tangential part stays; then gravity as usual.
TEST_F(ShellTest, TreeHitBouncesAndRemovesTheTriangle) {
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        setTrees({triangleAround(5, 5, 0.1f), triangleAround(0.6f, 0.8f, 0.1f)});
        seedRandom(gameRandom, seed);
        Random expected = gameRandom;
        // Repeats the sound formula on a copy of the generator: a draw of 20000 gives 100000 /
        // 32767, cut to 3. There is no cap here, so the listed seeds must not open with a draw of
        // 32767.
        const int pick = nextRandom(expected) * 5 / 32767;
        fake::clearCalls();

        const float vx0 = 0.004f, vy0 = 0.001f;
        Shell &s = launch(0.6f - vx0, 0.8f - vy0, vx0, vy0);
        EXPECT_EQ(s.step(), kShellFlying);

        EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"Strom" + std::to_string(pick) + ".wav"}));
        EXPECT_EQ(gameRandom.state, expected.state);
        EXPECT_TRUE(isRemoved(trees[1]));
        EXPECT_FALSE(isRemoved(trees[0]));

        // At (0.6, 0.8), unit length: radial = 0.6 vx + 0.8 vy, tangential = 0.6 vy - 0.8 vx.
        const double d = std::hypot(double(s.x), double(s.y));
        const double ux = s.x / d, uy = s.y / d;
        const double gx = -0.0001 / (d * d) * ux, gy = -0.0001 / (d * d) * uy;
        const double radialBefore = vx0 * ux + vy0 * uy, tangentialBefore = vy0 * ux - vx0 * uy;
        // step() has already added gravity, so it is taken off before comparing. The radial part
        // goes from 0.6 * 0.004 + 0.8 * 0.001 = 0.0032 to -0.0032, while the tangential part stays
        // at 0.6 * 0.001 - 0.8 * 0.004 = -0.0026.
        const double bx = s.vx - gx, by = s.vy - gy;
        EXPECT_NEAR(bx * ux + by * uy, -radialBefore, 1e-9);
        EXPECT_NEAR(by * ux - bx * uy, tangentialBefore, 1e-9);
    }
}

// The top draw, 32767, would make index 5 by the formula alone: it plays the last sound.
TEST_F(ShellTest, TopDrawPicksTheLastTreeSound) {
    // Finds a seed whose first draw is the maximum and then hands it to the game, because the tree
    // hit uses the first draw after seeding.
    uint64_t seed = 0;
    for (;; ++seed) {
        Random probe;
        seedRandom(probe, seed);
        if (nextRandom(probe) == kRandomMax) break;
    }
    setTrees({triangleAround(0.6f, 0.8f, 0.1f)});
    seedRandom(gameRandom, seed);
    fake::clearCalls();
    launch(0.6f - 0.004f, 0.8f, 0.004f, 0).step();
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Strom4.wav"});
}

TEST_F(ShellTest, TreeTriangleDeflectsOnlyOnce) {
    setTrees({triangleAround(0, 1.5f, 0.1f)});
    Shell &s = launch(0, 1.45f, 0, 0.01f);
    s.step();
    EXPECT_EQ(effectsPlayed().size(), 1u);
    // Set by hand so that the shell creeps from 1.46 to 1.461, within the triangle's old span of
    // 1.4 to 1.6. The calls are not cleared, so the count of 1 covers both steps.
    s.vx = 0;
    s.vy = 0.001f;
    s.step();  // still inside where the triangle was
    EXPECT_EQ(effectsPlayed().size(), 1u);
}

// A bounce below the ocean surface is still a splash in the same step.
TEST_F(ShellTest, BounceBelowTheSurfaceStillSinks) {
    setTrees({triangleAround(0, 0.8f, 0.05f)});
    // The move ends at 0.80, inside the tree and below 0.84. The sink test goes by position, so
    // the shell is lost although the bounce has turned it outwards.
    Shell &s = launch(0, 0.81f, 0, -0.01f);
    EXPECT_EQ(s.step(), kShellSank);
    EXPECT_EQ(effectsPlayed().size(), 1u);
    EXPECT_TRUE(isRemoved(trees[0]));
    EXPECT_NEAR(s.vy, 0.01f, 1e-9);  // reflected, and no gravity after
}

// ---- the shell in Team::frame -------------------------------------------------------

TEST_F(ShellTest, ShellAndTrailDrawing) {
    Shell &s = launch(0.25f, 1.5f, 0, 0);
    // Points 1 and 2 have one zero coordinate each, and places 5 to 49 are still (0, 0). Either
    // zero drops the vertex but not its colour call, so the strip has fifty colours and three
    // vertices.
    const float points[5][2] = {{0.25f, 1.5f}, {0, 1.4f}, {0.2f, 0}, {0.3f, 1.3f}, {-0.1f, -1.2f}};
    for (int i = 0; i < 5; ++i) {
        s.trail[i][0] = points[i][0];
        s.trail[i][1] = points[i][1];
    }
    s.draw();

    std::vector<std::string> expected = {"glBegin(4)",
                                         "glColor3f(1, 0, 0)",
                                         "glVertex2f(0.25, 1.505)",
                                         "glColor3f(1, 0, 0)",
                                         "glVertex2f(0.245000005, 1.495)",
                                         "glColor3f(1, 0, 0)",
                                         "glVertex2f(0.254999995, 1.495)",
                                         "glEnd()",
                                         "glDisable(2929)",
                                         "glEnable(3042)",
                                         "glBegin(3)"};
    for (int i = 0; i < kTrailLength; ++i) {
        char colour[64];
        std::snprintf(colour, sizeof colour, "glColor4f(1, 0, 0, %.9g)", double(float((50 - i) * 0.02f)));
        expected.push_back(colour);
        if (i == 0) expected.push_back("glVertex2f(0.25, 1.5)");
        if (i == 3) expected.push_back("glVertex2f(0.300000012, 1.29999995)");
        if (i == 4) expected.push_back("glVertex2f(-0.100000001, -1.20000005)");
    }
    expected.insert(expected.end(), {"glEnd()", "glDisable(3042)", "glEnable(2929)"});
    EXPECT_EQ(fake::describeAll(fake::calls()), expected);
}

// The shell is drawn where it was before this frame's step.
TEST_F(ShellTest, FrameDrawsTheShellBeforeStepping) {
    launch(0, 1.5f, 0.01f, 0);
    team->frame();
    // With no explosion the shell is drawn first, so vertex 0 is its tip, 0.005 above its
    // position.
    EXPECT_EQ(fake::describe(fake::callsNamed("glVertex2f")[0]), "glVertex2f(0, 1.505)");
    EXPECT_EQ(team->shell->x, 0.01f);
}

TEST_F(ShellTest, SplashPassesTheTurnAtOnce) {
    placeUnit(0, 0, 0.98f);
    placeUnit(1, 0.98f, 0);
    // 0.83 is under the 0.84 limit, so the first step sinks the shell. A strike would hold the
    // turn for the blast's 100 frames.
    launch(0, 0.83f, 0, 0);
    team->frame();
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"Voda.wav"}));
    EXPECT_EQ(team->shell, nullptr);
    EXPECT_EQ(team->shotInFlight, 0);
    EXPECT_EQ(team->currentUnit, 1);
    EXPECT_EQ(world.quitRequested, 0);
}

TEST_F(ShellTest, SplashWithOneUnitLeftEndsTheGame) {
    for (int i = 1; i < 4; ++i) team->units[i].health = 0;
    launch(0, 0.83f, 0, 0);
    team->frame();
    EXPECT_EQ(team->shell, nullptr);
    EXPECT_EQ(team->shotInFlight, 0);
    EXPECT_EQ(team->currentUnit, 0);
    EXPECT_EQ(world.quitRequested, 1);
}

}  // namespace
