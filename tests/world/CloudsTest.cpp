/*
 * Checks the cloud puffs by themselves: how they are generated, stepped, drawn and shoved. The
 * generation test copies gameRandom before the call and replays the copy, so it can compare both
 * the values and the number of draws. The drawing tests read back the GL calls recorded by the
 * fake platform, which SetUp clears first. The step, draw and push cases start from puff, whose
 * outline already fits its centre and phase, and expectOutlineAround works that outline out again
 * independently.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "shell/Random.h"
#include "shell/World.h"
#include "world/Clouds.h"

namespace {

class CloudsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::reset();
        world = World();
        seedRandom(gameRandom, 5);
    }
    // The drawing test points world.clouds at a local vector that is gone by the time this runs,
    // so the pointer must not stay behind.
    void TearDown() override { world = World(); }
};

// Alpha and phase are powers of two, so they are exact as floats and alpha appears as 0.125 in the
// recorded calls. The outline is filled last because it depends on centre, radius and phase.
Cloud puff(float x, float y, float vx = 0, float vy = 0) {
    Cloud cloud = {};
    cloud.centre = {x, y};
    cloud.radius = 0.05f;
    cloud.alpha = 0.125f;
    cloud.phase = 0.5f;
    cloud.velocity = {vx, vy};
    updateCloudOutline(&cloud);
    return cloud;
}

// Expected values are written in decimal, so allow for the inputs' own rounding.
void expectClose(float actual, float expected) {
    // For an expected 0 the relative part vanishes and only 1e-12 is left, so a component that
    // should stay still must do so almost exactly.
    EXPECT_NEAR(actual, expected, 1e-5 * std::fabs(expected) + 1e-12);
}

void expectOutlineAround(const Cloud &cloud) {
    for (int i = 0; i < kCloudOutlinePoints; ++i) {
        // 0.62831855 is a tenth of a full turn. The angle starts straight up and grows clockwise,
        // hence sine for x and cosine for y.
        const double b = i * 0.62831855 + cloud.phase;
        EXPECT_NEAR(cloud.outline[i].x, cloud.centre.x + cloud.radius * std::sin(b), 1e-6) << i;
        EXPECT_NEAR(cloud.outline[i].y, cloud.centre.y + cloud.radius * std::cos(b), 1e-6) << i;
    }
}

TEST_F(CloudsTest, PuffsFillTheBandWithSevenDrawsEachInOrder) {
    // Copied before generateClouds moves gameRandom on, so that the copy yields the same numbers
    // again.
    Random draws = gameRandom;
    Cloud *clouds = nullptr;
    int count = 0;
    generateClouds(&clouds, &count);
    ASSERT_EQ(count, 600);

    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        float u[7];
        // The order within a puff is distance, angle, radius, phase, alpha, velocity x, velocity
        // y. Swapping two of them would still give plausible clouds but fails here.
        for (float &x : u) x = nextRandom(draws) * kRandomScale;
        const Cloud &c = clouds[i];
        // Draws of 0.5 and 0.25 mean distance 1.15 at a quarter turn, which is the point (1.15,
        // 0).
        const double rho = 1.1 + 0.1 * u[0], phi = 6.2831855 * u[1];
        EXPECT_NEAR(c.centre.x, rho * std::sin(phi), 1e-6);
        EXPECT_NEAR(c.centre.y, rho * std::cos(phi), 1e-6);
        EXPECT_NEAR(c.radius, 0.03 + 0.08 * u[2], 1e-7);
        EXPECT_EQ(c.phase, u[3]);
        EXPECT_NEAR(c.alpha, 0.2 * u[4], 1e-7);
        EXPECT_NEAR(c.velocity.x, (u[5] - 0.5) * 0.003, 1e-9);
        EXPECT_NEAR(c.velocity.y, (u[6] - 0.5) * 0.003, 1e-9);
        expectOutlineAround(c);

        const double d = std::hypot(c.centre.x, c.centre.y);
        EXPECT_TRUE(d >= 1.1 - 1e-6 && d <= 1.2 + 1e-6) << d;
        EXPECT_TRUE(c.radius >= 0.03f && c.radius <= 0.11f) << c.radius;
        EXPECT_TRUE(c.alpha >= 0 && c.alpha <= 0.2f) << c.alpha;
        EXPECT_LE(std::fabs(c.velocity.x), 0.0015f);
        EXPECT_LE(std::fabs(c.velocity.y), 0.0015f);
    }
    EXPECT_EQ(gameRandom.state, draws.state);  // 4200 draws, no more
    // generateClouds hands over an array that the caller must free.
    delete[] clouds;
}

TEST_F(CloudsTest, OutlineIsTenPointsOnTheCircleTurnedByThePhase) {
    Cloud c = {};
    c.centre = {1, 2};
    c.radius = 0.1f;
    c.phase = 0;
    updateCloudOutline(&c);
    EXPECT_FLOAT_EQ(c.outline[0].x, 1);
    EXPECT_FLOAT_EQ(c.outline[0].y, 2.1f);
    expectOutlineAround(c);
    c.phase = 1.5707964f;  // a quarter turn: point 0 moves to the right
    updateCloudOutline(&c);
    EXPECT_FLOAT_EQ(c.outline[0].x, 1.1f);
    EXPECT_FLOAT_EQ(c.outline[0].y, 2);
    expectOutlineAround(c);
}

// The spring is taken at the old position, the centre moves with the old
// velocity, and the drag brakes the new one.
TEST_F(CloudsTest, StepSpringsMovesAndBrakes) {
    // The spring adds 0.0002 times the distance from 1.15, so at 1.2 it gives 0.05 * 0.0002 =
    // 0.00001 inward. The centre moves by a fifth of the velocity: 0.05 gives 0.01. The drag takes
    // about 100 times the cube of the speed, so 0.05 loses about 0.0125 and 0.001 only about 1e-7.
    struct Case {
        const char *what;
        Cloud before;
        Vec2 centre, velocity;
    } cases[] = {
        {"at rest above the band falls back", puff(0, 1.2f), {0, 1.2f}, {0, -0.00001f}},
        {"at rest far out", puff(0, 3.15f), {0, 3.15f}, {0, -0.0003999936f}},
        {"at rest below the band rises", puff(1.1f, 0), {1.1f, 0}, {0.00001f, 0}},
        {"fast puff at the rest distance", puff(0, 1.15f, 0.05f, 0), {0.01f, 1.15f}, {0.0374875f, 0}},
        {"leaving the rest distance outward", puff(0, 1.15f, 0, 0.05f), {0, 1.16f}, {0, 0.0374875f}},
        {"slow puff hardly braked", puff(0, -1.15f, -0.001f, 0), {-0.0002f, -1.15f}, {-0.0009998999f, 0}},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.what);
        Cloud cloud = c.before;
        // The outward case guards the order: a spring taken after the move would find the puff at
        // 1.16 and add a pull of 0.01 * 0.0002 = 2e-6.
        stepCloud(&cloud);
        // Within a float step of the expected place: a move with the new velocity is well outside.
        EXPECT_NEAR(cloud.centre.x, c.centre.x, 2e-7);
        EXPECT_NEAR(cloud.centre.y, c.centre.y, 2e-7);
        expectClose(cloud.velocity.x, c.velocity.x);
        expectClose(cloud.velocity.y, c.velocity.y);
        EXPECT_FLOAT_EQ(cloud.phase, 0.501f);
        EXPECT_EQ(cloud.radius, c.before.radius);
        EXPECT_EQ(cloud.alpha, c.before.alpha);
        // Centre and phase have both changed, so the step must have refreshed the outline as well.
        expectOutlineAround(cloud);
    }
}

// Bit-exact cases that a velocity kept in double between the move and the
// drag, or a spring rest distance of double 1.15, would break.
TEST_F(CloudsTest, StepRoundsEveryStoredValueToFloat) {
    // Hexadecimal literals name exact floats, so EXPECT_EQ notices a difference in the last bit.
    Cloud c = puff(-0x1.c4f01cp-6f, -0x1.1ac1bep+0f, -0x1.41bde8p-10f, -0x1.5f3a08p-12f);
    stepCloud(&c);
    EXPECT_EQ(c.velocity.x, -0x1.41c0a2p-10f);
    EXPECT_EQ(c.velocity.y, -0x1.68af5cp-12f);

    // 1.15f lies about 2.4e-8 below 1.15, so a rest distance held in double would leave a tiny
    // pull in every step.
    Cloud resting = puff(0, 1.15f);
    for (int i = 0; i < 1000; ++i) {
        stepCloud(&resting);
        ASSERT_EQ(resting.velocity.x, 0.0f) << "step " << i;
        ASSERT_EQ(resting.velocity.y, 0.0f) << "step " << i;
    }
    EXPECT_EQ(resting.centre.x, 0.0f);
    EXPECT_EQ(resting.centre.y, 1.15f);
    EXPECT_NEAR(resting.phase, 1.5, 1e-4);  // only the outline turns
}

std::string vertex(float x, float y) {
    return fake::describe({"glVertex2f", {x, y}, ""});
}

TEST_F(CloudsTest, DrawsAFanFadingFromTheCentreAndClosedOnTheFirstOutlinePoint) {
    const Cloud c = puff(0.25f, 1.125f);
    drawCloud(c);

    std::vector<std::string> expected = {"glBegin(" + std::to_string(GL_TRIANGLE_FAN) + ")",
                                         "glColor4f(1, 1, 1, 0.125)", vertex(0.25f, 1.125f)};
    // Runs once more than there are points: i = 10 wraps to point 0 and closes the fan.
    for (int i = 0; i <= kCloudOutlinePoints; ++i) {
        const Vec2 &p = c.outline[i % kCloudOutlinePoints];
        expected.push_back("glColor4f(1, 1, 1, 0)");
        expected.push_back(vertex(p.x, p.y));
    }
    expected.push_back("glEnd()");
    EXPECT_EQ(fake::describeAll(fake::calls()), expected);
}

TEST_F(CloudsTest, DrawsEveryPuffAsLightThenStepsItAndRestoresDepthAndBlending) {
    std::vector<Cloud> clouds = {puff(0, 1.2f, 0.001f, 0), puff(-1.1f, 0, 0, 0.001f)};
    const std::vector<Cloud> before = clouds;
    world.clouds = clouds.data();
    world.cloudCount = 2;

    drawClouds();

    const std::vector<fake::Call> &calls = fake::calls();
    // glBegin, centre colour and centre vertex make 3 calls, eleven coloured rim vertices 22 and
    // glEnd 1. That is 26 a puff and 56 calls for the whole drawing.
    const size_t fan = 3 + 2 * (kCloudOutlinePoints + 1) + 1;
    ASSERT_EQ(calls.size(), 2 + 2 * fan + 2);
    const std::string depth = std::to_string(GL_DEPTH_TEST), blend = std::to_string(GL_BLEND);
    EXPECT_EQ(fake::describe(calls[0]), "glDisable(" + depth + ")");
    EXPECT_EQ(fake::describe(calls[1]), "glEnable(" + blend + ")");
    EXPECT_EQ(fake::describe(calls[calls.size() - 2]), "glEnable(" + depth + ")");
    EXPECT_EQ(fake::describe(calls[calls.size() - 1]), "glDisable(" + blend + ")");

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Drawn as it stood, then stepped exactly once.
        EXPECT_EQ(fake::describe(calls[2 + i * fan + 2]), vertex(before[i].centre.x, before[i].centre.y));
        Cloud stepped = before[i];
        stepCloud(&stepped);
        EXPECT_EQ(clouds[i].centre.x, stepped.centre.x);
        EXPECT_EQ(clouds[i].centre.y, stepped.centre.y);
        EXPECT_EQ(clouds[i].velocity.x, stepped.velocity.x);
        EXPECT_EQ(clouds[i].velocity.y, stepped.velocity.y);
        EXPECT_EQ(clouds[i].phase, stepped.phase);
    }
}

TEST_F(CloudsTest, PushShovesThePuffsWithinReachAwayFromThePoint) {
    // At reach 0.4 the shove is 0.025 times the offset from the point: 0.3 gives 0.0075 and 0.2
    // gives 0.005. The reach test is strict and compares squares, so a puff at exactly 0.5, whose
    // square is exact, is left alone.
    struct Case {
        const char *what;
        float x, y, reach;
        Vec2 centre;
        Vec2 velocityAfter;
    } cases[] = {
        {"blast below a puff", 0, 0.85f, 0.4f, {0, 1.15f}, {0, 0.0075f}},
        {"blast to the right of a puff", 0.2f, 1.15f, 0.4f, {0, 1.15f}, {-0.005f, 0}},
        {"puff out of reach", 0, 0.7f, 0.4f, {0, 1.15f}, {0, 0}},
        {"exactly at the reach", 0, 0, 0.5f, {0, 0.5f}, {0, 0}},
        // 0.4 squared rounds up as a float, so a puff at 0.4 is within reach.
        {"at the reach, squared reach rounded up", 0, 0, 0.4f, {0, 0.4f}, {0, 0.01f}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Cloud cloud = puff(c.centre.x, c.centre.y);
        const Cloud before = cloud;
        pushClouds(c.x, c.y, c.reach, &cloud, 1);
        expectClose(cloud.velocity.x, c.velocityAfter.x);
        expectClose(cloud.velocity.y, c.velocityAfter.y);
        EXPECT_EQ(cloud.centre.x, before.centre.x);
        EXPECT_EQ(cloud.centre.y, before.centre.y);
        // One outline point is sampled to show that the push changes only the velocity; the
        // outline follows at the next step.
        EXPECT_EQ(cloud.outline[3].x, before.outline[3].x);
    }
}

}  // namespace
