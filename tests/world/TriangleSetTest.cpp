#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "shell/World.h"
#include "world/TriangleSet.h"

namespace {

ColorTriangle triangle(float x0, float y0, float x1, float y1, float x2, float y2) {
    return ColorTriangle{x0, y0, x1, y1, x2, y2, 1, 1, 1, 1, 1, 1, 1, 1, 1};
}

// Clockwise with x right and y up (signed area < 0), and the same corners
// counter-clockwise.
const ColorTriangle kClockwise = triangle(0, 0, 0, 1, 1, 0);
const ColorTriangle kCounterClockwise = triangle(0, 0, 1, 0, 0, 1);
const ColorTriangle kFlat = triangle(0, 0, 1, 0, 2, 0);

struct PointCase {
    const char *what;
    ColorTriangle t;
    float x, y;
    int inside;
};

TEST(PointInTriangleTest, OrientationDecidesEdgesAndCorners) {
    const PointCase cases[] = {
        {"clockwise, interior", kClockwise, 0.25f, 0.25f, 1},
        {"clockwise, on an edge", kClockwise, 0.5f, 0.5f, 1},
        {"clockwise, on the axis edge", kClockwise, 0, 0.5f, 1},
        {"clockwise, at a corner", kClockwise, 1, 0, 1},
        {"clockwise, just outside", kClockwise, 0.5f, 0.5001f, 0},
        {"clockwise, beyond a corner on an edge's line", kClockwise, 0, 1.5f, 0},
        {"counter-clockwise, interior", kCounterClockwise, 0.25f, 0.25f, 1},
        {"counter-clockwise, on an edge", kCounterClockwise, 0.5f, 0.5f, 0},
        {"counter-clockwise, at a corner", kCounterClockwise, 0, 0, 0},
        {"counter-clockwise, outside", kCounterClockwise, -0.1f, 0.2f, 0},
        {"flat, on the line between corners", kFlat, 1.5f, 0, 1},
        {"flat, on the line far beyond the corners", kFlat, -7, 0, 1},
        {"flat, just off the line", kFlat, 1, -0.001f, 0},
        {"corners 0 and 1 equal", triangle(0, 0, 0, 0, 1, 1), 0.5f, 0.5f, 0},
        {"corners 0 and 2 equal", triangle(1, 1, -1, 2, 1, 1), 0.5f, 1.25f, 0},
        {"corners 1 and 2 equal", triangle(-1, 0, 1, 1, 1, 1), 0, 0.5f, 0},
        {"removed, at the origin", triangle(0, 0, 0, 0, 0, 0), 0, 0, 0},
    };
    for (const PointCase &c : cases) EXPECT_EQ(pointInTriangle(c.x, c.y, c.t), c.inside) << c.what;
}

TEST(FindHitTriangleTest, ReportsTheFirstContainingIndex) {
    const ColorTriangle set[] = {
        triangle(0, 0, 0, 0, 0, 0),          // removed: never hit, even at the origin
        triangle(5, 5, 5, 6, 6, 5),          // elsewhere
        kCounterClockwise,                   // contains the interior point, not the origin
        triangle(-1, -1, -1, 3, 3, -1),      // clockwise, overlaps index 2 and holds the origin
        kClockwise,
    };
    EXPECT_EQ(findHitTriangle(0.25f, 0.25f, set, 5), 2);
    EXPECT_EQ(findHitTriangle(0, 0, set, 5), 3);  // the counter-clockwise corner misses
    EXPECT_EQ(findHitTriangle(0.25f, 0.25f, set, 2), -1);
    EXPECT_EQ(findHitTriangle(10, 10, set, 5), -1);
    EXPECT_EQ(findHitTriangle(0.25f, 0.25f, set, 0), -1);
    EXPECT_EQ(findHitTriangle(0.25f, 0.25f, set, -3), -1);
}

// A blast of radius 0.5 at the origin over triangles placed to show each rule.
class BlastTrianglesTest : public ::testing::Test {
protected:
    std::vector<ColorTriangle> set;
    void SetUp() override {
        set = {
            triangle(0.1f, 0, 0, 0.1f, -0.1f, 0),   // wholly inside: removed
            triangle(0.1f, 0, 2, 2, 0, 0.1f),       // corners 0 and 2 inside
            triangle(0.1f, 0, 2, 2, 3, 3),          // only corner 0 inside
            triangle(0.5f, 0, 0, 0.5f, -0.5f, 0),   // every corner exactly at the radius
            triangle(2, 2, 3, 2, 2, 3),             // far away
        };
        for (size_t i = 0; i < set.size(); ++i) {
            set[i].r0 = set[i].r1 = set[i].r2 = 0.8f;
            set[i].g0 = set[i].g1 = set[i].g2 = 0.5f;
            set[i].b0 = set[i].b1 = set[i].b2 = 1.0f;
        }
    }
    void blast() { blastTriangles(0, 0, 0.5f, set.data(), int(set.size())); }
};

TEST_F(BlastTrianglesTest, RemovesWhollyInsideAndDarkensTheHighestInsideCorner) {
    const std::vector<ColorTriangle> before = set;
    blast();

    const ColorTriangle &removed = set[0];
    EXPECT_EQ(std::vector<float>({removed.x0, removed.y0, removed.x1, removed.y1, removed.x2, removed.y2}),
              std::vector<float>(6, 0.0f));
    EXPECT_EQ(removed.r0, 0.8f);
    EXPECT_EQ(removed.g1, 0.5f);
    EXPECT_EQ(removed.b2, 1.0f);

    // Corners 0 and 2 inside: only corner 2 darkens.
    EXPECT_EQ(set[1].r0, 0.8f);
    EXPECT_EQ(set[1].r1, 0.8f);
    EXPECT_NEAR(set[1].r2, 0.24f, 1e-7);
    EXPECT_NEAR(set[1].g2, 0.15f, 1e-7);
    EXPECT_NEAR(set[1].b2, 0.3f, 1e-7);
    EXPECT_EQ(set[1].x0, 0.1f);  // a darkened triangle keeps its place

    EXPECT_NEAR(set[2].r0, 0.24f, 1e-7);
    EXPECT_EQ(set[2].r2, 0.8f);

    // Corners at exactly the radius 0.5 are outside (0.25 is exact as a
    // float; other radii differ, see below), so these two are untouched.
    for (int i : {3, 4}) EXPECT_EQ(0, std::memcmp(&set[i], &before[i], sizeof(ColorTriangle))) << i;
}

TEST_F(BlastTrianglesTest, BlastsCompoundAndLeaveRemovedTrianglesAlone) {
    blast();
    const ColorTriangle removed = set[0];
    blast();
    EXPECT_NEAR(set[1].b2, 0.09f, 1e-7);
    EXPECT_EQ(set[1].b0, 1.0f);
    EXPECT_EQ(0, std::memcmp(&set[0], &removed, sizeof(ColorTriangle)));
    // Far from the first blast, the removed triangle (all at the origin) is not touched.
    blastTriangles(5, 5, 0.5f, set.data(), int(set.size()));
    EXPECT_EQ(0, std::memcmp(&set[0], &removed, sizeof(ColorTriangle)));
    blastTriangles(0, 0, 0.5f, set.data(), 0);  // an empty set is fine
}

// A corner at exactly the radius R: the rule compares its squared distance,
// exact in double, strictly against R*R rounded to float. So "exactly R" is
// outside only when that rounding does not go up. 0.5f squares exactly, but
// the game's 0.2f squares to 0x1.47ae151eb852p-5, which rounds up to the float
// 0x1.47ae16p-5: a corner exactly 0.2f from the centre is inside and darkens.
TEST(BlastRadiusTest, ACornerAtExactlyTheRadiusFallsWhereTheFloatSquareSays) {
    struct Case {
        const char *why;
        float radius;
        bool inside;
    };
    const Case cases[] = {
        {"0.5f squared is 0.25 exactly: outside", 0.5f, false},
        {"the game's 0.2f: its square rounds up as a float, inside", 0.2f, true},
        {"0.3f: its square rounds down as a float, outside", 0.3f, false},
        {"0.4f: its square rounds up, inside", 0.4f, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const double exact = double(c.radius) * c.radius;
        ASSERT_EQ(exact < float(exact), c.inside) << "the case's own arithmetic";
        // Each axis, so that the distance is R itself with no other rounding.
        for (bool alongY : {false, true}) {
            ColorTriangle t = alongY ? triangle(0, c.radius, 5, 5, 6, 6) : triangle(c.radius, 0, 5, 5, 6, 6);
            t.r0 = 1.0f;
            blastTriangles(0, 0, c.radius, &t, 1);
            EXPECT_EQ(t.r0, c.inside ? 0.3f : 1.0f) << (alongY ? "along y" : "along x");
        }
    }
}

// Sets the world's two sets for one drawing and puts them back afterwards.
class DrawTriangleSetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::reset();
        saved = world;
    }
    void TearDown() override { world = saved; }
    World saved;
};

TEST_F(DrawTriangleSetsTest, TreesThenRocksInOneBatch) {
    ColorTriangle trees[] = {{1, 2, 3, 4, 5, 6, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}};
    ColorTriangle rocks[] = {{-1, -2, -3, -4, -5, -6, 0.5f, 0.5f, 0.5f, 0.25f, 0.25f, 0.25f, 0.2f, 0.2f, 0.2f},
                             {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}};  // removed, still sent
    world.treeTriangles = trees;
    world.treeTriangleCount = 1;
    world.rockTriangles = rocks;
    world.rockTriangleCount = 2;
    drawTriangleSets();
    const std::vector<std::string> expected = {
        "glBegin(4)",
        "glColor3f(0.100000001, 0.200000003, 0.300000012)", "glVertex2f(1, 2)",
        "glColor3f(0.400000006, 0.5, 0.600000024)", "glVertex2f(3, 4)",
        "glColor3f(0.699999988, 0.800000012, 0.899999976)", "glVertex2f(5, 6)",
        "glColor3f(0.5, 0.5, 0.5)", "glVertex2f(-1, -2)",
        "glColor3f(0.25, 0.25, 0.25)", "glVertex2f(-3, -4)",
        "glColor3f(0.200000003, 0.200000003, 0.200000003)", "glVertex2f(-5, -6)",
        "glColor3f(1, 0, 0)", "glVertex2f(0, 0)",
        "glColor3f(0, 1, 0)", "glVertex2f(0, 0)",
        "glColor3f(0, 0, 1)", "glVertex2f(0, 0)",
        "glEnd()",
    };
    EXPECT_EQ(fake::describeAll(fake::calls()), expected);
}

TEST_F(DrawTriangleSetsTest, EmptySetsSendNoCorners) {
    world.treeTriangleCount = 0;
    world.rockTriangleCount = 0;
    drawTriangleSets();
    EXPECT_EQ(fake::describeAll(fake::calls()), (std::vector<std::string>{"glBegin(4)", "glEnd()"}));
}

}  // namespace
