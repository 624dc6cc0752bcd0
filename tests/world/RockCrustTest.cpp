/*
 * Checks the colouring of single rock triangles against worked values, then whole crusts generated
 * from seeds. The fixture keeps the crust in the shared world, where generate replaces it and
 * TearDown frees it. Crusts from several seeds are tested for properties that should hold whatever
 * the seed, while one fixed seed is pinned by a hash of its bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "shell/Random.h"
#include "shell/World.h"
#include "world/RockCrust.h"

namespace {

struct Colours {
    float r0, g0, b0, r1, g1, b1, r2, g2, b2;
};

struct ColourCase {
    const char *what;
    float x0, y0, x1, y1, x2, y2;
    Colours expected;
};

// The brightness factor is o = 1 / (mean radius + 1): 0.5 with all corners at radius 1, and 1 with
// all at the centre. Each corner's own colour is multiplied by it, so corner 1 at the centre has
// red 0.15, or 0.15 * 0.75 = 0.1125 in the last case.
TEST(RockColourTest, CornersShadeByTheirOwnDepthAndTheMean) {
    const ColourCase cases[] = {
        {"all at radius 1: neutral greys", 0, 1, 1, 0, -0.6f, 0.8f,
         {0.5f, 0.5f, 0.5f, 0.25f, 0.25f, 0.25f, 0.2f, 0.2f, 0.2f}},
        {"all at the centre", 0, 0, 0, 0, 0, 0,
         {0.3f, 0.3f, 0.3f, 0.15f, 0.2f, 0.05f, 0.16f, 0.2f, 0.12f}},
        // o = 1 / (1/3 + 1) = 0.75
        {"corner 0 at radius 1, the others at the centre", 0, -1, 0, 0, 0, 0,
         {0.75f, 0.75f, 0.75f, 0.1125f, 0.15f, 0.0375f, 0.12f, 0.15f, 0.09f}},
    };
    for (const ColourCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The nines lie far outside the expected colours, so a component left unwritten shows up.
        ColorTriangle t = {c.x0, c.y0, c.x1, c.y1, c.x2, c.y2, 9, 9, 9, 9, 9, 9, 9, 9, 9};
        colourRockTriangle(t);
        const Colours &e = c.expected;
        const float got[9] = {t.r0, t.g0, t.b0, t.r1, t.g1, t.b1, t.r2, t.g2, t.b2};
        const float want[9] = {e.r0, e.g0, e.b0, e.r1, e.g1, e.b1, e.r2, e.g2, e.b2};
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(got[k], want[k], 1e-7) << "colour " << k;
        EXPECT_EQ(t.x0, c.x0);
        EXPECT_EQ(t.y2, c.y2);
    }
}

// Generates a crust from a seed into the world and frees it afterwards.
class RockCrustTest : public ::testing::Test {
protected:
    void TearDown() override {
        delete[] world.rockTriangles;
        // Cleared so that the next generate does not free the same array twice; delete[] on null
        // does nothing.
        world.rockTriangles = nullptr;
        world.rockTriangleCount = 0;
    }
    void generate(uint64_t seed) {
        delete[] world.rockTriangles;
        seedRandom(gameRandom, seed);
        generateRockCrust(&world.rockTriangles, &world.rockTriangleCount);
    }
};

TEST_F(RockCrustTest, CrustsFromSeveralSeeds) {
    for (uint64_t seed : {1u, 2u, 3u, 77u, 2026u, 99991u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random expectedState;
        seedRandom(expectedState, seed);
        for (int i = 0; i < 5000; ++i) nextRandom(expectedState);

        generate(seed);
        EXPECT_EQ(gameRandom.state, expectedState.state);  // five draws for each of 1000 points
        const int count = world.rockTriangleCount;
        EXPECT_GE(count, 330);
        // A triangulation that fills the hull of 200 points has 398 triangles less the number of
        // hull points, so at most 395.
        EXPECT_LE(count, 400);

        // Only the first 200 points are triangulated; each is a corner of some triangle.
        std::set<std::pair<float, float>> corners;
        int clockwise = 0;
        for (int i = 0; i < count; ++i) {
            const ColorTriangle &t = world.rockTriangles[i];
            // Triangles sharing a point hold identical floats for it, so the set counts each point
            // once.
            for (const std::pair<float, float> &c : {std::make_pair(t.x0, t.y0), std::make_pair(t.x1, t.y1),
                                                     std::make_pair(t.x2, t.y2)}) {
                EXPECT_LE(std::hypot(double(c.first), double(c.second)), 1.0 + 1e-6) << "triangle " << i;
                corners.insert(c);
            }
            // Colouring a finished triangle again must change no bit, which shows that its colours
            // follow from the stored float corners alone.
            ColorTriangle recoloured = t;
            colourRockTriangle(recoloured);
            EXPECT_EQ(0, std::memcmp(&recoloured, &t, sizeof t)) << "triangle " << i;
            // Twice the signed area, negative when the corners run clockwise with y upward: (0,
            // 0), (0, 1), (1, 0) gives -1.
            const double area2 = (double(t.x1) - t.x0) * (double(t.y2) - t.y0) - (double(t.y1) - t.y0) * (double(t.x2) - t.x0);
            clockwise += area2 < 0;
        }
        EXPECT_EQ(corners.size(), 200u);
        // Corner order comes from the triangulation unchanged: both orientations occur.
        EXPECT_GT(clockwise, 0);
        EXPECT_LT(clockwise, count);
    }
}

// The whole crust of one seed, bit for bit: catches any change in the order
// of draws or in where values are rounded to float.
TEST_F(RockCrustTest, FixedSeedGivesTheSameCrust) {
    generate(20261217);
    uint64_t hash = 14695981039346656037ull;
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(world.rockTriangles);
    // Each byte is mixed in by xor and then multiplied, wrapping at 64 bits, so the order of the
    // triangles counts as well as their contents.
    for (size_t i = 0; i < world.rockTriangleCount * sizeof(ColorTriangle); ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    EXPECT_EQ(world.rockTriangleCount, 363);
    EXPECT_EQ(hash, 14535178530215219880ull);
}

}  // namespace
