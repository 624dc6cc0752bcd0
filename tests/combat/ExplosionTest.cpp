#include <cmath>
#include <vector>

#include "CombatFixture.h"

namespace {

class ExplosionTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // Four units far apart; tests move them into reach.
        placeUnit(0, 0, 0.98f);
        placeUnit(1, 0.98f, 0);
        placeUnit(2, 0, -0.98f);
        placeUnit(3, -0.98f, 0);
    }

    // A shell that strikes the rock triangle around (x, y) in the next step.
    void strikeAt(float x, float y) {
        rocks = {triangleAround(x, y, 0.02f)};
        world.rockTriangles = rocks.data();
        world.rockTriangleCount = 1;
        launch(x, y, 0, 0);
    }

    // Frames until the explosion is gone, each checked for game over.
    int runExplosionFrames(std::vector<int> *quitByFrame = nullptr) {
        int frames = 0;
        while (team->explosion) {
            team->frame();
            ++frames;
            if (quitByFrame) quitByFrame->push_back(world.quitRequested);
            if (frames > 1000) break;
        }
        return frames;
    }

    std::vector<ColorTriangle> rocks, trees;
    std::vector<Cloud> clouds;
};

// The world takes its damage once, in the frame of the strike.
TEST_F(ExplosionTest, StrikeDamagesTheWorldAndStartsTheBlast) {
    strikeAt(0.5f, 0.5f);
    rocks.push_back(triangleAround(0.55f, 0.5f, 0.02f));  // wholly inside the blast
    rocks.push_back(triangleAround(0.5f, 0.9f, 0.3f));    // out of reach
    trees = {triangleAround(0.4f, 0.45f, 0.02f), triangleAround(0.5f, 1.5f, 0.02f)};
    world.rockTriangles = rocks.data();
    world.rockTriangleCount = 3;
    world.treeTriangles = trees.data();
    world.treeTriangleCount = 2;
    clouds.assign(2, Cloud{});
    clouds[0].centre = {0.5f, 0.8f};   // 0.3 away: inside the clouds' reach of 0.4
    clouds[1].centre = {0.5f, -0.5f};  // far
    world.clouds = clouds.data();
    world.cloudCount = 2;

    team->frame();

    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"Imploze.wav"}));
    EXPECT_TRUE(isRemoved(rocks[0]));
    EXPECT_TRUE(isRemoved(rocks[1]));
    EXPECT_FALSE(isRemoved(rocks[2]));
    EXPECT_TRUE(isRemoved(trees[0]));
    EXPECT_FALSE(isRemoved(trees[1]));
    EXPECT_GT(clouds[0].velocity.y, 0.0f);  // pushed away from the blast
    EXPECT_EQ(clouds[1].velocity.y, 0.0f);

    EXPECT_EQ(team->shell, nullptr);
    ASSERT_NE(team->explosion, nullptr);
    EXPECT_EQ(team->explosion->t, 0.0f);
    EXPECT_EQ(team->explosion->x, 0.5f);
    EXPECT_EQ(team->explosion->y, 0.5f);
    EXPECT_EQ(team->shotInFlight, 1);
    EXPECT_FALSE(team->fire(0.05f));
}

// The strike's own radius, 0.2f: a corner exactly that far from the centre
// is inside, because 0.2f squared rounds up as a float (the blast rule's
// tests show why), while one a float step farther is outside.
TEST_F(ExplosionTest, TheStrikeDarkensACornerExactlyItsRadiusAway) {
    const float beyond = std::nextafter(0.2f, 1.0f);
    trees = {triangleAround(0, 5, 0.02f), triangleAround(0, 5, 0.02f)};
    trees[0].x0 = 0.2f;
    trees[0].y0 = 0;
    trees[1].x0 = 0;
    trees[1].y0 = -beyond;
    for (ColorTriangle &t : trees) t.r0 = 1.0f;
    world.treeTriangles = trees.data();
    world.treeTriangleCount = 2;
    launch(0, 0, 0, 0);
    team->startExplosion();
    EXPECT_EQ(trees[0].r0, 0.3f) << "exactly 0.2f away";
    EXPECT_EQ(trees[1].r0, 1.0f) << "one float step beyond 0.2f";
}

struct ReachCase {
    const char *name;
    float dx, dy;
    bool dies;
};

class KillReachTest : public ExplosionTest, public ::testing::WithParamInterface<ReachCase> {};

// Only the unit's position point counts, against 0.1 squared, strictly.
TEST_P(KillReachTest, KillsStrictlyInsideTheSquaredReach) {
    const ReachCase &c = GetParam();
    placeUnit(1, c.dx, c.dy);
    launch(0, 0, 0, 0);
    team->startExplosion();
    EXPECT_EQ(team->units[1].health, c.dies ? 0 : 100);
    EXPECT_EQ(effectsPlayed().size(), c.dies ? 2u : 1u);
}

// 4039 and 3245 over 2^14 have squares that sum to the float 0.1 exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, KillReachTest,
    ::testing::Values(ReachCase{"ExactlyAtReachSurvives", 4039 / 16384.0f, 3245 / 16384.0f, false},
                      ReachCase{"JustInsideDies", 4038 / 16384.0f, 3245 / 16384.0f, true},
                      ReachCase{"JustOutsideSurvives", 4040 / 16384.0f, 3245 / 16384.0f, false},
                      ReachCase{"AtTheCentreDies", 0, 0, true},
                      ReachCase{"Beyond0316Survives", 0, -0.317f, false}),
    [](const ::testing::TestParamInfo<ReachCase> &info) { return std::string(info.param.name); });

// Applause for every living unit killed, in index order; the shooter is not spared.
TEST_F(ExplosionTest, ApplauseOncePerLivingUnitKilled) {
    team->currentUnit = 2;
    placeUnit(0, 0.1f, 0.9f);
    placeUnit(1, 0.2f, 0.95f, 0);  // already dead: killed again, silently
    placeUnit(2, -0.1f, 0.9f);     // the shooter
    placeUnit(3, 0.1f, 1.0f);
    strikeAt(0, 0.95f);

    team->frame();

    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"Imploze.wav", "Potlesk.wav", "Potlesk.wav",
                                                         "Potlesk.wav"}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(team->units[i].health, 0) << i;
}

// 100 frames drawn, t = 0 to 4.95; then the turn passes and firing is open again.
TEST_F(ExplosionTest, AnimationRunsHundredFramesThenPassesTheTurn) {
    strikeAt(0.5f, 0.5f);
    team->frame();
    fake::clearCalls();

    const int frames = runExplosionFrames();

    EXPECT_EQ(frames, 100);
    EXPECT_EQ(team->shotInFlight, 0);
    EXPECT_EQ(team->currentUnit, 1);
    EXPECT_EQ(world.quitRequested, 0);
    // One batch of 30 rays, three coloured corners each, per frame.
    EXPECT_EQ(fake::callsNamed("glColor4f").size(), 100u * 90u);
}

// A strike that leaves one unit alive ends the game only after its 100 frames.
TEST_F(ExplosionTest, GameEndsOnlyAfterTheAnimation) {
    placeUnit(1, 0.5f, 0.6f);
    placeUnit(2, 0.6f, 0.5f);
    placeUnit(3, 0.55f, 0.55f);
    strikeAt(0.5f, 0.5f);
    team->frame();
    EXPECT_EQ(world.quitRequested, 0);

    std::vector<int> quit;
    EXPECT_EQ(runExplosionFrames(&quit), 100);
    EXPECT_EQ(std::vector<int>(quit.begin(), quit.end() - 1), std::vector<int>(99, 0));
    EXPECT_EQ(quit.back(), 1);
    EXPECT_EQ(team->currentUnit, 0);
}

// Thirty rays from the centre: transparent base along (cos b, sin b), tip at t in
// direction (sin b, cos b) with alpha (5 - t) / 5.
TEST_F(ExplosionTest, RaysAndTheirAlphas) {
    const Explosion blast{1.0f, 0.5f, 0.25f};
    blast.draw();

    const std::vector<fake::Call> &calls = fake::calls();
    ASSERT_EQ(calls.size(), 3u + 30u * 6u + 3u);
    EXPECT_EQ(fake::describeAll({calls[0], calls[1], calls[2]}),
              (std::vector<std::string>{"glDisable(2929)", "glEnable(3042)", "glBegin(4)"}));
    EXPECT_EQ(fake::describeAll({calls[calls.size() - 3], calls[calls.size() - 2], calls.back()}),
              (std::vector<std::string>{"glEnd()", "glDisable(3042)", "glEnable(2929)"}));
    for (int i = 0; i < 30; ++i) {
        const double b = i * 2 * M_PI / 30;
        const double expected[3][3] = {{0.5 - 0.05 * std::cos(b), 0.25 - 0.05 * std::sin(b), 0},
                                       {0.5 + 0.05 * std::cos(b), 0.25 + 0.05 * std::sin(b), 0},
                                       {0.5 + std::sin(b), 0.25 + std::cos(b), 0.8f}};
        for (int k = 0; k < 3; ++k) {
            const fake::Call &colour = calls[3 + 6 * i + 2 * k], &vertex = calls[4 + 6 * i + 2 * k];
            EXPECT_EQ(colour.args, (std::vector<double>{1, 0, 0, expected[k][2]})) << "ray " << i;
            EXPECT_NEAR(vertex.args[0], expected[k][0], 1e-6) << "ray " << i << " corner " << k;
            EXPECT_NEAR(vertex.args[1], expected[k][1], 1e-6) << "ray " << i << " corner " << k;
        }
    }
}

TEST_F(ExplosionTest, FirstFrameRaysHaveNoSize) {
    const Explosion blast{0, 0.5f, 0.25f};
    blast.draw();
    for (const fake::Call &c : fake::callsNamed("glVertex2f"))
        EXPECT_EQ(c.args, (std::vector<double>{0.5, 0.25}));
    EXPECT_EQ(fake::callsNamed("glColor4f")[2].args[3], 1.0);
}

}  // namespace
