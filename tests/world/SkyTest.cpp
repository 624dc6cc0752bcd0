/*
 * Checks the star field and the glow drawn behind the planet's scene. Generation is compared with
 * a copy of the random generator replayed draw by draw, and drawing with the list of GL calls that
 * the fake platform records. SetUp clears that list, the world and the seed, so each test starts
 * from the same state.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FakePlatform.h"
#include "shell/Random.h"
#include "shell/World.h"
#include "world/Sky.h"

namespace {

class SkyTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::reset();
        world = World();
        seedRandom(gameRandom, 11);
    }
    // Drops the pointer to the drawing test's local stars, which no longer exist at this point.
    void TearDown() override { world = World(); }
};

TEST_F(SkyTest, StarsFillTheSquareWithThreeDrawsEachInOrderXYGrey) {
    Random draws = gameRandom;
    Star *stars = nullptr;
    int count = 0;
    generateStars(&stars, &count);
    ASSERT_EQ(count, 150);

    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const float ux = nextRandom(draws) * kRandomScale;
        const float uy = nextRandom(draws) * kRandomScale;
        const float grey = nextRandom(draws) * kRandomScale;
        // A draw of 0.75 gives (0.75 - 0.5) * 6 = 1.5, so positions span -3 to 3.
        EXPECT_NEAR(stars[i].position.x, (ux - 0.5) * 6, 1e-6);
        EXPECT_NEAR(stars[i].position.y, (uy - 0.5) * 6, 1e-6);
        // One draw serves all three channels unchanged, so the comparison can be exact.
        EXPECT_EQ(stars[i].red, grey);
        EXPECT_EQ(stars[i].green, grey);
        EXPECT_EQ(stars[i].blue, grey);
        EXPECT_LE(std::fabs(stars[i].position.x), 3.0f);
        EXPECT_LE(std::fabs(stars[i].position.y), 3.0f);
    }
    EXPECT_EQ(gameRandom.state, draws.state);  // 450 draws, no more
    delete[] stars;
}

TEST_F(SkyTest, DrawsStarPointsThenAnAddedGlowRingAndRestoresDepthAndBlending) {
    // These values are exact as floats, so their recorded text is short and predictable.
    std::vector<Star> stars = {{{0.5f, -2.0f}, 0.25f, 0.25f, 0.25f}, {{-3.0f, 3.0f}, 1, 1, 1}};
    world.stars = stars.data();
    world.starCount = 2;

    drawSky();

    const std::vector<fake::Call> &calls = fake::calls();
    auto at = [&](size_t i) { return i < calls.size() ? fake::describe(calls[i]) : std::string("(none)"); };
    const std::string depth = std::to_string(GL_DEPTH_TEST), blend = std::to_string(GL_BLEND);
    const std::vector<std::string> opening = {
        "glBegin(" + std::to_string(GL_POINTS) + ")",
        "glColor3f(0.25, 0.25, 0.25)", "glVertex2f(0.5, -2)",
        "glColor3f(1, 1, 1)", "glVertex2f(-3, 3)",
        "glEnd()",
        "glDisable(" + depth + ")", "glEnable(" + blend + ")",
        "glBegin(" + std::to_string(GL_TRIANGLE_STRIP) + ")",
    };
    // 9 opening calls, a colour and a vertex for each of 28 ring vertices, and 3 closing calls
    // make 68. Stopping here on a mismatch keeps the indexing below within the list.
    ASSERT_EQ(calls.size(), opening.size() + 2 * 28 + 3);
    for (size_t i = 0; i < opening.size(); ++i) EXPECT_EQ(at(i), opening[i]);

    // 28 ring vertices, alternating inner bright and outer dark.
    std::vector<fake::Call> ring(calls.begin() + opening.size(), calls.begin() + opening.size() + 56);
    for (int k = 0; k < 28; ++k) {
        SCOPED_TRACE(k);
        const fake::Call &colour = ring[2 * k];
        const fake::Call &vertex = ring[2 * k + 1];
        const bool inner = k % 2 == 0;
        EXPECT_EQ(fake::describe(colour), inner ? "glColor4f(0.600000024, 0.600000024, 1, 1)" : "glColor4f(0, 0, 0, 0)");
        ASSERT_EQ(vertex.name, "glVertex2f");
        const double radius = inner ? 0.4 : 1.9;
        // The step is a full turn divided by 26, so vertices 26 and 27 fall on 0 and 1 again. Even
        // ones lie on the inner circle and odd ones on the outer.
        const double angle = k * 0.24166098;
        EXPECT_NEAR(vertex.args[0], radius * std::sin(angle), 1e-6);
        EXPECT_NEAR(vertex.args[1], radius * std::cos(angle), 1e-6);
        if (k >= 26) {  // the strip closes on its first two vertices
            EXPECT_NEAR(vertex.args[0], ring[2 * (k - 26) + 1].args[0], 1e-6);
            EXPECT_NEAR(vertex.args[1], ring[2 * (k - 26) + 1].args[1], 1e-6);
        }
    }
    // Entry 0 is a colour, so entry 1 is the first vertex, straight up at the inner radius.
    EXPECT_EQ(fake::describe(ring[1]), "glVertex2f(0, 0.400000006)");

    // The strip has to end before the state is restored, because GL does not allow glEnable or
    // glDisable between glBegin and glEnd.
    EXPECT_EQ(at(calls.size() - 3), "glEnd()");
    EXPECT_EQ(at(calls.size() - 2), "glEnable(" + depth + ")");
    EXPECT_EQ(at(calls.size() - 1), "glDisable(" + blend + ")");
}

}  // namespace
