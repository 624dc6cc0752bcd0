/*
 * Builds one unit's triangles in SetUp and compares them with vertices and colours worked out by
 * hand. Elements 0 to 4 of the array are the fan and 5 and 6 the base, so the tests index it
 * directly. With the unit straight above the origin, outward is +y and clockwise is +x.
 */
#include <cmath>

#include "CombatFixture.h"

namespace {

// A unit standing on top of the planet: P = (0, 0.98), o = (0, 0.05).
class UnitBodyTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // Copied before the build, so that drawing from the copy foretells the grey without
        // advancing gameRandom itself.
        Random before = gameRandom;
        grey = float(double(nextRandom(before) * kRandomScale) * 0.5f);
        buildUnitBody(&body, &count, 0, 0.98f, 0, 0.05f, 1, 0.5f, 0.25f);
        // The states match only if the build advanced gameRandom as far as the single draw above
        // advanced the copy.
        drawsUsed = gameRandom.state == before.state;
    }
    void TearDown() override {
        delete[] body;
        CombatTest::TearDown();
    }

    ColorTriangle *body = nullptr;
    int count = 0;
    float grey = 0;
    bool drawsUsed = false;
};

TEST_F(UnitBodyTest, OneDrawGivesTheBaseGrey) {
    EXPECT_TRUE(drawsUsed);
    // Fatal on failure, so a shorter array is not read at 5 and 6.
    ASSERT_EQ(count, 7);
    EXPECT_EQ(body[5].r0, grey);
    EXPECT_EQ(body[6].r2, grey);
}

// The fan: a 150-degree slice from the left tangent over the top to 60 degrees past it,
// each rim vertex j in C / (j + 1).
TEST_F(UnitBodyTest, FanSpansFromLeftTangentClockwise) {
    // Six points 30 degrees apart bound five triangles; the second is about (-0.0433, 1.005).
    const double rim[6][2] = {{-0.05, 0.98},
                              {-0.05 * std::cos(M_PI / 6), 0.98 + 0.05 * std::sin(M_PI / 6)},
                              {-0.05 * std::cos(M_PI / 3), 0.98 + 0.05 * std::sin(M_PI / 3)},
                              {0, 1.03},
                              {0.05 * std::sin(M_PI / 6), 0.98 + 0.05 * std::cos(M_PI / 6)},
                              {0.05 * std::sin(M_PI / 3), 0.98 + 0.05 * std::cos(M_PI / 3)}};
    for (int j = 0; j < 5; ++j) {
        const ColorTriangle &t = body[j];
        EXPECT_EQ(t.x0, 0.0f);
        EXPECT_EQ(t.y0, 0.98f);
        EXPECT_NEAR(t.x1, rim[j][0], 1e-7) << j;
        EXPECT_NEAR(t.y1, rim[j][1], 1e-7) << j;
        EXPECT_NEAR(t.x2, rim[j + 1][0], 1e-7) << j;
        EXPECT_NEAR(t.y2, rim[j + 1][1], 1e-7) << j;
        // The fan's vertices must join: each triangle starts where the last ended.
        if (j > 0) {
            EXPECT_EQ(t.x1, body[j - 1].x2);
            EXPECT_EQ(t.y1, body[j - 1].y2);
        }
        EXPECT_EQ(t.r0, 1.0f);
        EXPECT_EQ(t.g0, 0.5f);
        EXPECT_EQ(t.b0, 0.25f);
        // Neighbours share a shade at their common vertex: red is 1/2 at the end of triangle 0 and
        // at the start of triangle 1.
        EXPECT_EQ(t.r1, float(1.0 / (j + 1)));
        EXPECT_EQ(t.g1, float(0.5 / (j + 1)));
        EXPECT_EQ(t.b1, float(0.25 / (j + 1)));
        EXPECT_EQ(t.r2, float(1.0 / (j + 2)));
        EXPECT_EQ(t.b2, float(0.25 / (j + 2)));
    }
}

// The base: 0.1 along the surface, 0.025 outward, grey k at its clockwise end.
TEST_F(UnitBodyTest, BaseIsARectangleOnThePosition) {
    const float base[2][6] = {{0.05f, 0.98f, -0.05f, 0.98f, -0.05f, 1.005f},
                              {0.05f, 0.98f, -0.05f, 1.005f, 0.05f, 1.005f}};
    // Per triangle, the shade of its first, second and third vertex. The third lies at the left
    // end in triangle 5, hence 0.5, and at the right end in triangle 6, hence grey.
    const float colours[2][3] = {{grey, 0.5f, 0.5f}, {grey, 0.5f, grey}};
    for (int i = 0; i < 2; ++i) {
        const ColorTriangle &t = body[5 + i];
        EXPECT_EQ((std::vector<float>{t.x0, t.y0, t.x1, t.y1, t.x2, t.y2}),
                  (std::vector<float>(base[i], base[i] + 6)))
            << "triangle " << 5 + i;
        EXPECT_EQ((std::vector<float>{t.r0, t.g0, t.b0, t.r1, t.r2, t.g2}),
                  (std::vector<float>{colours[i][0], colours[i][0], colours[i][0], colours[i][1], colours[i][2],
                                      colours[i][2]}))
            << "triangle " << 5 + i;
    }
}

}  // namespace
