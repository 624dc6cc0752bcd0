#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "FakePlatform.h"
#include "shell/Random.h"
#include "shell/World.h"
#include "world/OceanRim.h"

namespace {

bool makesKick(float u) { return u > 0.995f || u < 0.005f; }

// Seeds the game's generator so that its next `draws` numbers kick no vertex,
// leaving only the deterministic part of a step to check.
void seedWithoutKicks(int draws) {
    for (uint64_t seed = 1;; ++seed) {
        Random probe;
        seedRandom(probe, seed);
        bool quiet = true;
        for (int i = 0; i < draws && quiet; ++i) quiet = !makesKick(nextRandom(probe) * kRandomScale);
        if (quiet) {
            seedRandom(gameRandom, seed);
            return;
        }
    }
}

// A hand-made ring installed as the World's.
class OceanRimTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::reset();
        world = World();
        seedRandom(gameRandom, 7);
    }
    void TearDown() override { world = World(); }

    void useRing(std::vector<RimVertex> vertices) {
        ring = std::move(vertices);
        world.rimVertices = ring.data();
        world.rimVertexCount = int(ring.size());
    }

    std::vector<RimVertex> ring;
};

// The starting ring, as generated.
class GeneratedRimTest : public OceanRimTest {
protected:
    void SetUp() override {
        OceanRimTest::SetUp();
        RimVertex *vertices = nullptr;
        int count = 0;
        Random before = gameRandom;
        generateRim(&vertices, &count);
        drewNothing = gameRandom.state == before.state;
        useRing(std::vector<RimVertex>(vertices, vertices + count));
        delete[] vertices;
    }
    bool drewNothing = false;
};

TEST_F(GeneratedRimTest, StartsAsTwoWavesRepeatingEveryFiftyVertices) {
    EXPECT_TRUE(drewNothing);
    ASSERT_EQ(ring.size(), 200u);

    EXPECT_EQ(ring[0].angle, 0.0f);
    EXPECT_FLOAT_EQ(ring[0].radius, 0.8657993f);
    int above = 0, below = 0;
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ring[i].angle, float(double(6.2831855f) / 200 * i));  // rounded once, when stored
        EXPECT_EQ(ring[i].radialVelocity, 0.0f);
        if (i >= 50) {
            EXPECT_NEAR(ring[i].radius, ring[i - 50].radius, 1e-6);
        }
        above += ring[i].radius > 0.86f;
        below += ring[i].radius < 0.83f;
    }
    EXPECT_EQ(above, 64);
    EXPECT_EQ(below, 0);

    for (int i : {36, 86, 136, 186}) EXPECT_NEAR(ring[i].radius, 0.840095, 1e-6) << i;
    for (int i : {1, 51, 101, 151}) EXPECT_NEAR(ring[i].radius, 0.869501, 1e-6) << i;
    auto byRadius = [](const RimVertex &a, const RimVertex &b) { return a.radius < b.radius; };
    EXPECT_FLOAT_EQ(std::min_element(ring.begin(), ring.end(), byRadius)->radius, ring[36].radius);
    EXPECT_FLOAT_EQ(std::max_element(ring.begin(), ring.end(), byRadius)->radius, ring[1].radius);
}

TEST_F(GeneratedRimTest, FirstStepClampsTheHighVerticesAndDrawsTwoNumbersEach) {
    Random expected = gameRandom;
    for (int i = 0; i < 400; ++i) nextRandom(expected);

    stepRim();

    EXPECT_EQ(gameRandom.state, expected.state);
    int atTop = 0;
    for (const RimVertex &v : ring) {
        EXPECT_LE(v.radius, 0.86f);
        atTop += v.radius == 0.86f;
    }
    EXPECT_EQ(atTop, 64);
}

TEST_F(GeneratedRimTest, CouplingMovesNoWater) {
    seedWithoutKicks(400);
    stepRim();

    double sum = 0, magnitude = 0;
    for (const RimVertex &v : ring) {
        sum += v.radialVelocity;
        magnitude += std::fabs(v.radialVelocity);
    }
    EXPECT_GT(magnitude, 1e-5);  // the uneven ring does pull
    EXPECT_NEAR(sum, 0, 1e-6 * magnitude);
}

// A single vertex is its own neighbour at equal radius: no pull, so only the
// move, the bounds and the damping act.
TEST_F(OceanRimTest, BoundsHoldTheRadiusButNotTheVelocity) {
    struct Case {
        float radius, velocity;
        float radiusAfter;
    } cases[] = {
        {0.845f, 0.001f, 0.85f},     // free move inside the band
        {0.855f, 0.01f, 0.86f},      // driven past the top
        {0.86f, 0.01f, 0.86f},       // already at the top, still pushing out
        {0.835f, -0.01f, 0.83f},     // driven past the bottom
        {0.83f, 0.001f, 0.835f},     // leaves the bottom when the velocity turns
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.radius);
        seedWithoutKicks(2);
        useRing({{0.0f, c.radius, c.velocity}});
        stepRim();
        EXPECT_FLOAT_EQ(ring[0].radius, c.radiusAfter);
        EXPECT_EQ(ring[0].radialVelocity, float(double(c.velocity) * 0.99f));
    }
}

TEST_F(OceanRimTest, NeighboursPullTowardEachOtherAcrossTheWrap) {
    // Uneven gaps, so that a last gap measured without the full turn would show.
    seedWithoutKicks(6);
    useRing({{0.0f, 0.85f, 0}, {0.1f, 0.84f, 0}, {0.2f, 0.845f, 0}});
    auto pull = [](double da, double dr) { return float(dr * std::sqrt(da * da + dr * dr) * 0.1f); };
    const float f01 = pull(0.0f - double(0.1f), double(0.85f) - 0.84f);
    const float f12 = pull(double(0.1f) - 0.2f, double(0.84f) - 0.845f);
    const float f20 = pull(double(0.2f) - 6.2831855f, double(0.845f) - 0.85f);

    stepRim();

    EXPECT_EQ(ring[0].radialVelocity, -f01 + f20);
    EXPECT_EQ(ring[1].radialVelocity, f01 - f12);
    EXPECT_EQ(ring[2].radialVelocity, f12 - f20);
    EXPECT_LT(ring[0].radialVelocity, 0);  // the highest is pulled down
    EXPECT_GT(ring[1].radialVelocity, 0);  // the lowest is pushed up
    // Only velocities change in the coupling pass.
    EXPECT_EQ(ring[0].radius, 0.85f);
    EXPECT_EQ(ring[1].radius, 0.84f);
    EXPECT_EQ(ring[2].radius, 0.845f);
}

TEST_F(OceanRimTest, EqualRadiiMoveOnlyByKicksUpFirstThenDown) {
    std::vector<RimVertex> flat(200);
    for (int i = 0; i < 200; ++i) flat[i] = {float(i * 0.031415928), 0.85f, 0};
    useRing(flat);
    // A sequence that kicks at least one vertex each way in this step.
    for (uint64_t seed = 1;; ++seed) {
        Random probe;
        seedRandom(probe, seed);
        bool up = false, down = false;
        for (int i = 0; i < 200; ++i) {
            up = up || nextRandom(probe) * kRandomScale > 0.995f;
            down = down || nextRandom(probe) * kRandomScale < 0.005f;
        }
        if (up && down) {
            seedRandom(gameRandom, seed);
            break;
        }
    }
    Random draws = gameRandom;

    stepRim();

    int ups = 0, downs = 0;
    for (int i = 0; i < 200; ++i) {
        const bool up = nextRandom(draws) * kRandomScale > 0.995f;
        const bool down = nextRandom(draws) * kRandomScale < 0.005f;
        ups += up;
        downs += down;
        EXPECT_EQ(ring[i].radialVelocity, (up ? 0.0001f : 0.0f) - (down ? 0.0001f : 0.0f)) << i;
        EXPECT_EQ(ring[i].radius, 0.85f);
    }
    EXPECT_GT(ups, 0);
    EXPECT_GT(downs, 0);
}

TEST_F(OceanRimTest, SplashPushesTheVerticesWithinReachAlongTheirOffset) {
    struct Case {
        const char *what;
        float x, y, reach;
        RimVertex vertex;
        double impulse;
    } cases[] = {
        {"point inside the edge pulls in", 0, 0.84f, 0.2f, {0, 0.86f, 0}, -0.00047619},
        {"point outside the edge pushes out", 0, 0.9f, 0.2f, {0, 0.86f, 0}, 0.4 * 0.05 * 0.04 * 0.9 / 0.81},
        {"far side of the planet", 0, 0.84f, 0.2f, {3.1415927f, 0.86f, 0}, 0},
        {"exactly at the reach", 0, 0.5f, 0.25f, {0, 0.75f, 0}, 0},
        {"just inside the reach", 0, 0.5f, 0.2500001f, {0, 0.75f, 0}, 0.1 * 0.2500001 * -0.25 * 0.5 / 0.25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RimVertex v = c.vertex;
        v.radialVelocity = 0.001f;
        splashRim(c.x, c.y, c.reach, &v, 1);
        EXPECT_NEAR(v.radialVelocity - 0.001f, c.impulse, 1e-8);
        EXPECT_EQ(v.radius, c.vertex.radius);
        EXPECT_EQ(v.angle, c.vertex.angle);
    }
}

TEST_F(OceanRimTest, DrawsAWhiteCentredFanClosedOnVertexZeroThenSteps) {
    seedWithoutKicks(6);
    useRing({{0.0f, 0.85f, 0.001f}, {2.0f, 0.84f, 0}, {4.0f, 0.845f, 0}});
    const std::vector<RimVertex> before = ring;

    drawRim();

    const std::vector<fake::Call> &calls = fake::calls();
    ASSERT_EQ(calls.size(), 3u + 2u * 3u + 2u + 1u);  // begin and centre, three vertices, closing, end
    EXPECT_EQ(fake::describe(calls[0]), "glBegin(" + std::to_string(GL_TRIANGLE_FAN) + ")");
    EXPECT_EQ(fake::describe(calls[1]), "glColor3f(1, 1, 1)");
    EXPECT_EQ(fake::describe(calls[2]), "glVertex2f(0, 0)");
    for (int i = 0; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const RimVertex &v = before[i % 3];  // the last one closes the fan on vertex 0
        const fake::Call &colour = calls[3 + 2 * i];
        const fake::Call &vertex = calls[4 + 2 * i];
        EXPECT_EQ(colour.name, "glColor3f");
        EXPECT_EQ(colour.args, (std::vector<double>{0, 0.8f, 0.8f}));
        EXPECT_EQ(vertex.name, "glVertex2f");
        EXPECT_NEAR(vertex.args[0], v.radius * std::sin(double(v.angle)), 1e-7);
        EXPECT_NEAR(vertex.args[1], v.radius * std::cos(double(v.angle)), 1e-7);
    }
    EXPECT_EQ(fake::describe(calls.back()), "glEnd()");
    // Nothing but the fan: the GL state is left as found.
    EXPECT_TRUE(fake::callsNamed("glEnable").empty());
    EXPECT_TRUE(fake::callsNamed("glDisable").empty());
    // Drawn before the step, and stepped once.
    EXPECT_EQ(calls[4].args[1], 0.85f);
    EXPECT_FLOAT_EQ(ring[0].radius, 0.855f);
}

}  // namespace
