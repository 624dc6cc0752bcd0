/*
 * Checks how a team is made, how the turn passes and what a frame draws. Construction is tested by
 * replaying the random draws on a copy of the generator, turns by calling nextTurn() on units
 * placed by hand, and drawing by picking recorded GL calls out by index. The fixture clears those
 * calls after building its own team, so the indices start at the test's own drawing, and they
 * depend on the order in which the parts are drawn.
 */
#include <cmath>

#include "CombatFixture.h"

namespace {

// The twelve draws come as position, colour, grey for unit 0, then unit 1...
TEST_F(CombatTest, UnitsDrawPositionColourGreyInIndexOrder) {
    // The fixture's team has already taken draws, so the generator is seeded afresh and copied
    // before `fresh` is built. Equal states at the end show that the constructor draws exactly
    // twelve times.
    seedRandom(gameRandom, 77);
    Random expected = gameRandom;
    Team fresh;

    for (int i = 0; i < 4; ++i) {
        const float u1 = nextRandom(expected) * kRandomScale;
        const float u2 = nextRandom(expected) * kRandomScale;
        const float u3 = nextRandom(expected) * kRandomScale;
        const Unit &unit = fresh.units[i];
        // The angle runs from +y towards +x. Red is (sin(u2 * pi) + 1) / 2, so u2 = 0 gives 0.5
        // and u2 = 0.5 gives 1. The work is done in double and rounded once at the end, as the
        // exact comparisons need.
        const double theta = double(u1) * 6.2831855f;
        EXPECT_EQ(unit.x, float(0.98f * std::sin(theta))) << "unit " << i;
        EXPECT_EQ(unit.y, float(0.98f * std::cos(theta))) << "unit " << i;
        EXPECT_EQ(unit.body[0].r0, float((std::sin(double(u2) * 3.1415927f) + 1) * 0.5f)) << "unit " << i;
        EXPECT_EQ(unit.body[5].r0, float(double(u3) * 0.5f)) << "unit " << i;
        EXPECT_EQ(unit.health, 100);
        EXPECT_EQ(unit.aimAngle, 0.0f);
    }
    EXPECT_EQ(gameRandom.state, expected.state);
    EXPECT_EQ(fresh.currentUnit, 0);
    EXPECT_EQ(fresh.shotInFlight, 0);
    EXPECT_EQ(fresh.shell, nullptr);
    EXPECT_EQ(fresh.explosion, nullptr);
}

// The unit colour is (e, f, 1 - e/2 - f/2), with e and f rounded before the blue is made.
TEST_F(CombatTest, UnitBlueIsWhatRedAndGreenLeave) {
    for (int i = 0; i < 4; ++i) {
        const ColorTriangle &t = team->units[i].body[0];
        // Starts from the stored floats: red 1 and green 0.5 would leave blue 1 - 0.5 - 0.25 =
        // 0.25.
        EXPECT_EQ(t.b0, float(1 - double(t.r0) * 0.5f - double(t.g0) * 0.5f));
        EXPECT_GE(t.r0, 0.5f);
    }
}

struct TurnCase {
    const char *name;
    int alive[4];
    int current;
    int expected;  // -1: the turn does not pass
};

class NextTurnTest : public CombatTest, public ::testing::WithParamInterface<TurnCase> {};

// The turn passes when at least two units live. With 0 and 3 alive and 0 current, 1 and 2 are
// skipped; with a single survivor nothing changes, even if the current unit is dead.
TEST_P(NextTurnTest, GoesToTheNextLivingUnit) {
    const TurnCase &c = GetParam();
    // Units at the four compass points, so the camera target shows who is current.
    const float spots[4][2] = {{0, 0.98f}, {0.98f, 0}, {0, -0.98f}, {-0.98f, 0}};
    for (int i = 0; i < 4; ++i) placeUnit(i, spots[i][0], spots[i][1], c.alive[i] ? 100 : 0);
    team->currentUnit = c.current;
    // Matches none of the four spots, so a camera left alone can be told from one that was turned.
    world.cameraTarget = 12.5f;

    const bool passed = team->nextTurn();

    if (c.expected < 0) {
        EXPECT_FALSE(passed);
        EXPECT_EQ(team->currentUnit, c.current);
        EXPECT_EQ(world.cameraTarget, 12.5f);
    } else {
        EXPECT_TRUE(passed);
        EXPECT_EQ(team->currentUnit, c.expected);
        // atan2(x, y) times 57.295776f: a hair short of the exact degrees.
        const float degrees[4] = {0, 89.99999237f, 179.9999847f, -89.99999237f};
        EXPECT_EQ(world.cameraTarget, degrees[c.expected]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextTurnTest,
    ::testing::Values(TurnCase{"LastWrapsToFirst", {1, 1, 1, 1}, 3, 0},
                      TurnCase{"SkipsDeadUnits", {1, 0, 0, 1}, 0, 3},
                      TurnCase{"CurrentDeadGoesToNextLiving", {1, 0, 1, 0}, 1, 2},
                      TurnCase{"CurrentDeadWrapsRound", {1, 1, 0, 0}, 3, 0},
                      TurnCase{"OneAliveEndsTheGame", {0, 0, 1, 0}, 2, -1},
                      TurnCase{"OneAliveOtherThanCurrent", {0, 1, 0, 0}, 3, -1},
                      TurnCase{"NoneAlive", {0, 0, 0, 0}, 1, -1}),
    [](const ::testing::TestParamInfo<TurnCase> &info) { return std::string(info.param.name); });

// Explosion, shell, units, marker: the units cover the trail, the marker comes last.
TEST_F(CombatTest, FrameDrawsShellThenUnitsThenMarker) {
    launch(0.3f, 1.6f, 0, 0);
    team->frame();
    // The shell's triangle and trail, four pairs of barrel quad and body triangles, then the
    // marker.
    EXPECT_EQ(primitivesDrawn(), (std::vector<int>{GL_TRIANGLES, GL_LINE_STRIP, GL_QUADS, GL_TRIANGLES, GL_QUADS,
                                                    GL_TRIANGLES, GL_QUADS, GL_TRIANGLES, GL_QUADS, GL_TRIANGLES,
                                                    GL_TRIANGLES}));
}

TEST_F(CombatTest, DeadUnitDrawsNothingButKeepsItsBody) {
    placeUnit(1, 0.5f, 0.5f, 0);
    team->units[1].draw();
    EXPECT_TRUE(fake::calls().empty());
    EXPECT_EQ(team->units[1].bodyCount, 7);
    EXPECT_NE(team->units[1].body, nullptr);
}

// The marker follows the current unit even when it is dead, bobbing along D.
TEST_F(CombatTest, MarkerDrawnOverCurrentUnitDeadOrAlive) {
    placeUnit(0, 0, 0.98f, 100);
    placeUnit(1, 0.98f, 0, 0);
    placeUnit(2, 0, -0.98f, 0);
    placeUnit(3, -0.98f, 0, 0);
    team->currentUnit = 1;

    team->frame();
    std::vector<std::string> marker = fake::describeAll(fake::calls());
    // The marker is the last eight calls: begin, three colour and vertex pairs, end. D is the
    // unit's position, 0.98 from the centre, so the tip lies at 1.2 * 0.98 = 1.176 and the base at
    // 1.3 * 0.98 = 1.274, with corners 0.05 * 0.98 = 0.049 to either side. This drawing used phase
    // 0; the phase grows afterwards.
    marker.erase(marker.begin(), marker.end() - 8);
    EXPECT_EQ(marker, (std::vector<std::string>{"glBegin(4)", "glColor3f(1, 0, 0)", "glVertex2f(1.17600012, 0)",
                                                "glColor3f(0.5, 0, 0)", "glVertex2f(1.27400017, 0.0490000024)",
                                                "glColor3f(0.5, 0, 0)", "glVertex2f(1.27400017, -0.0490000024)",
                                                "glEnd()"}));
    EXPECT_EQ(team->aimMarker.phase, 0.1f);

    // Next frame the tip has moved out by sin(0.1) of D.
    fake::clearCalls();
    team->frame();
    const std::vector<fake::Call> vertices = fake::callsNamed("glVertex2f");
    const fake::Call &tip = vertices[vertices.size() - 3];
    // 0.098 is a tenth of D's length, so the tip is at about 1.176 + 0.0998 * 0.098 = 1.1858.
    EXPECT_FLOAT_EQ(float(tip.args[0]), float(1.176 + std::sin(0.1) * 0.098));
    EXPECT_EQ(team->aimMarker.phase, float(0.1f + double(0.1f)));
}

// Barrel first, light on its clockwise side, then the seven body triangles as stored.
TEST_F(CombatTest, UnitDrawsBarrelThenBody) {
    Unit &unit = team->units[0];
    placeUnit(0, 0, 0.98f);
    unit.aimAngle = 1.5707964f;  // pointing along +x
    unit.draw();

    const std::vector<fake::Call> &calls = fake::calls();
    // Barrel begin and end, its four colour and vertex pairs, body begin and end, then 7 triangles
    // * 3 corners * 2 calls = 42.
    ASSERT_EQ(calls.size(), 2u + 8u + 2u + 42u);
    EXPECT_EQ(fake::describe(calls[0]), "glBegin(7)");
    // Grey, x and y of each corner: the barrel runs from x = 0 to 0.1 and is 0.004 wide around y =
    // 0.98, lighter on the -y side.
    const double barrel[4][3] = {{0.6, 0, 0.978}, {0.2, 0, 0.982}, {0.2, 0.1, 0.982}, {0.6, 0.1, 0.978}};
    for (int i = 0; i < 4; ++i) {
        const fake::Call &colour = calls[1 + 2 * i], &vertex = calls[2 + 2 * i];
        EXPECT_EQ(colour.name, "glColor3f");
        EXPECT_EQ(colour.args, (std::vector<double>(3, double(float(barrel[i][0])))));
        EXPECT_NEAR(vertex.args[0], barrel[i][1], 1e-7) << "vertex " << i;
        EXPECT_NEAR(vertex.args[1], barrel[i][2], 1e-7) << "vertex " << i;
    }
    EXPECT_EQ(calls[9].name, "glEnd");
    EXPECT_EQ(fake::describe(calls[10]), "glBegin(4)");
    for (int j = 0; j < 7; ++j) {
        const ColorTriangle &t = unit.body[j];
        const float corners[3][5] = {{t.r0, t.g0, t.b0, t.x0, t.y0},
                                     {t.r1, t.g1, t.b1, t.x1, t.y1},
                                     {t.r2, t.g2, t.b2, t.x2, t.y2}};
        for (int k = 0; k < 3; ++k) {
            const fake::Call &colour = calls[11 + 6 * j + 2 * k], &vertex = calls[12 + 6 * j + 2 * k];
            EXPECT_EQ(colour.args, (std::vector<double>{corners[k][0], corners[k][1], corners[k][2]}));
            EXPECT_EQ(vertex.args, (std::vector<double>{corners[k][3], corners[k][4]}));
        }
    }
    EXPECT_EQ(calls.back().name, "glEnd");
}

}  // namespace
