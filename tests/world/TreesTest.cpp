/*
 * Checks the building of a single tree from five triangles, its refusal when the set is too full,
 * and the complete generated set. The expected random values come from copies of the generator
 * taken before the call, so the tests fix how many numbers are drawn and which draw feeds which
 * colour. The last test checks the shape of each generated tree and then pins all the bytes with a
 * hash.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "shell/Random.h"
#include "shell/World.h"
#include "world/Trees.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Takes the generator by value, so the caller's copy stays where it was and can be reused for
// several draws.
Random advanced(Random random, int draws) {
    for (int i = 0; i < draws; ++i) nextRandom(random);
    return random;
}

// The uniform draw number `index` (from 0) after the generator state given.
float drawAt(Random random, int index) {
    random = advanced(random, index);
    return nextRandom(random) * kRandomScale;
}

// The upright tree of base (0, 0.98) and top (0, 1): D = (0, 0.02) and
// P = (-0.02, 0). Greens marked -1 are the random tips, checked separately.
TEST(AddTreeTest, UprightTreeHasTheFiveTrianglesInOrder) {
    seedRandom(gameRandom, 5);
    const Random before = gameRandom;
    std::vector<ColorTriangle> set(5);
    int used = 0;
    ASSERT_EQ(addTree(set.data(), Vec2{0, 0.98f}, Vec2{0, 1}, &used, 5), 1);
    EXPECT_EQ(used, 5);
    EXPECT_EQ(gameRandom.state, advanced(before, 3).state);

    // The formulas are computed in double and rounded once, as the colours are compared exactly
    // below. A draw of 0.5 would give greens of 0.45, 0.7 and 0.8, so higher tiers start from a
    // brighter minimum.
    const float tips[3] = {float(0.9f * double(drawAt(before, 0))), float(0.4f + 0.6f * double(drawAt(before, 1))),
                           float(0.6f + 0.4f * double(drawAt(before, 2)))};
    // Two slim triangles form the trunk and three tiers the crown. The lowest tier sits at base +
    // 0.5 D, which is 0.98 + 0.01 = 0.99, reaches 0.4 P to either side, which is 0.008, and ends
    // at base + 0.7 D = 0.994.
    const ColorTriangle expected[5] = {
        {0.002f, 0.98f, 0, 0.98f, 0, 1, 0.2f, 0.1f, 0, 0.9f, 0.3f, 0.1f, 0.3f, 0.2f, 0},
        {-0.003f, 0.98f, 0, 0.98f, 0, 1, 0.2f, 0.1f, 0, 0.9f, 0.3f, 0.1f, 0.2f, 0.1f, 0},
        {-0.008f, 0.99f, 0.008f, 0.99f, 0, 0.994f, 0.2f, 0.3f, 0, 0.3f, 0.2f, 0, 0.2f, tips[0], 0},
        {-0.005f, 0.993f, 0.005f, 0.993f, 0, 0.996f, 0.2f, 0.3f, 0, 0.3f, 0.2f, 0, 0.2f, tips[1], 0},
        {-0.002f, 0.995f, 0.002f, 0.995f, 0, 1, 0.2f, 0.3f, 0, 0.3f, 0.2f, 0, 0.2f, tips[2], 0},
    };
    for (int i = 0; i < 5; ++i) {
        // Reads the triangle as 15 floats in a row: 0 to 5 are coordinates, 6 to 14 colours.
        const float *got = &set[i].x0;
        const float *want = &expected[i].x0;
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], want[k], 2e-7) << "triangle " << i + 1 << " coordinate " << k;
        for (int k = 6; k < 15; ++k) EXPECT_EQ(got[k], want[k]) << "triangle " << i + 1 << " colour " << k - 6;
    }
    // The trunk's tip is the top itself, exactly.
    EXPECT_EQ(set[0].y2, 1.0f);
    EXPECT_EQ(set[4].y2, 1.0f);
}

struct CapacityCase {
    int used, capacity;
    int added;
};

TEST(AddTreeTest, RefusesWhenFiveSlotsDoNotFit) {
    // With 596 used a tree would need slot 601, so it is refused; with 595 it fills the set
    // exactly.
    const CapacityCase cases[] = {{596, 600, 0}, {595, 600, 1}, {0, 5, 1}, {0, 4, 0}};
    for (const CapacityCase &c : cases) {
        SCOPED_TRACE("used " + std::to_string(c.used) + " of " + std::to_string(c.capacity));
        ColorTriangle filler;
        // A byte pattern that no tree writes, so that any touched slot can be told from an
        // untouched one.
        std::memset(&filler, 0x7f, sizeof filler);
        // All 600 slots exist even when the stated capacity is 4 or 5, so a write beyond that
        // capacity would be seen in the filler.
        std::vector<ColorTriangle> set(600, filler);
        seedRandom(gameRandom, 9);
        const Random before = gameRandom;
        int used = c.used;

        EXPECT_EQ(addTree(set.data(), Vec2{0.98f, 0}, Vec2{1.03f, -0.005f}, &used, c.capacity), c.added);
        EXPECT_EQ(used, c.used + 5 * c.added);
        // A refused tree must draw nothing, or everything generated after it would change.
        EXPECT_EQ(gameRandom.state, advanced(before, 3 * c.added).state);
        for (int i = 0; i < 600; ++i) {
            const bool written = c.added && i >= c.used && i < c.used + 5;
            EXPECT_EQ(std::memcmp(&set[i], &filler, sizeof filler) != 0, written) << "slot " << i;
        }
    }
}

// Angle of a point by the planet's convention: 0 straight up, clockwise.
double planetAngle(float x, float y) { return std::atan2(double(x), double(y)); }

// 600 slots at five a tree make 120 trees. Their crown tips take three draws each, 360 in all,
// which leaves 363 for the rest of the generation.
TEST(GenerateTreesTest, FillsSixHundredSlotsWith723Draws) {
    seedRandom(gameRandom, 31337);
    const Random before = gameRandom;
    ColorTriangle *set = nullptr;
    int count = 0;
    generateTrees(&set, &count);
    EXPECT_EQ(count, 600);
    EXPECT_EQ(gameRandom.state, advanced(before, 723).state);

    for (int tree = 0; tree < 120; ++tree) {
        SCOPED_TRACE("tree " + std::to_string(tree));
        const ColorTriangle *t = set + 5 * tree;
        // In the first trunk triangle corner 1 is the base on the tree's axis and corner 2 the
        // top.
        const double baseRadius = std::hypot(double(t[0].x1), double(t[0].y1));
        const double topRadius = std::hypot(double(t[0].x2), double(t[0].y2));
        EXPECT_NEAR(baseRadius, 0.98, 1e-6);
        EXPECT_GE(topRadius, 1.0 - 1e-6);
        EXPECT_LE(topRadius, 1.06 + 1e-6);
        double lean = planetAngle(t[0].x1, t[0].y1) - planetAngle(t[0].x2, t[0].y2);
        // atan2 jumps at straight down. A base at -3.14 and a top at 3.135 differ by -6.275, which
        // a full turn brings back to the true lean of about 0.008.
        if (lean > kPi) lean -= 2 * kPi;
        if (lean < -kPi) lean += 2 * kPi;
        EXPECT_GE(lean, -1e-6);  // the top leans back, toward smaller angles
        EXPECT_LE(lean, 0.01 + 1e-6);
        for (int k = 1; k < 5; ++k) EXPECT_EQ(t[k].r0, 0.2f) << "triangle " << k;  // every slot written
        // Both trunk triangles share the base point on the axis.
        EXPECT_EQ(t[1].x1, t[0].x1);
        EXPECT_LE(t[2].g2, 0.9f);
        EXPECT_GE(t[3].g2, 0.4f);
        EXPECT_GE(t[4].g2, 0.6f);
    }

    // The whole set, bit for bit: pins the order of draws and every rounding.
    uint64_t hash = 14695981039346656037ull;
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(set);
    for (size_t i = 0; i < 600 * sizeof(ColorTriangle); ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    EXPECT_EQ(hash, 11994162959657255957ull);
    delete[] set;
}

}  // namespace
