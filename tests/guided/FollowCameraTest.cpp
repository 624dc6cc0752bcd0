#include <cmath>

#include "GuidedFixture.h"
#include "replay/WorldHash.h"

namespace {

using FollowCameraTest = GuidedTest;

float unitAngle(int i) { return cameraAngleOf(world.team->units[i].x, world.team->units[i].y); }

TEST(FollowCameraMath, NearestTurnNeverGoesTheLongWay) {
    struct Case {
        float angle, near, expected;
    };
    const Case cases[] = {
        {170, -170, -190}, {-170, 170, 190}, {10, 725, 730}, {0, 0, 0}, {90, -90.5f, -270},
    };
    for (const Case &c : cases) EXPECT_FLOAT_EQ(nearestTurn(c.angle, c.near), c.expected) << c.angle << " near " << c.near;
}

// The zoom keeps a point at the given distance inside the picture's top,
// whose eye height at the scene plane is 1.3 times the plane's depth.
TEST(FollowCameraMath, ZoomShowsTheShellUntilTheRangeEnds) {
    float previous = -2;
    for (float d = 1.0f; d < 2.0f; d += 0.05f) {
        const float zoom = zoomToShow(d);
        EXPECT_GE(zoom, previous);
        previous = zoom;
        const double depth = 0.6 + 0.5 * std::sin(double(zoom));
        EXPECT_LE(d - 1, 1.3032254 * depth) << "distance " << d;
    }
    EXPECT_FLOAT_EQ(zoomToShow(0.9f), -1.5707964f);
    EXPECT_FLOAT_EQ(zoomToShow(10), 1.5707964f);
}

TEST_F(FollowCameraTest, LooksAtTheUnitThenFollowsTheShellThenComesBack) {
    startGuided();
    world.cameraZoom = -0.3f;  // the player's own choice
    step(true);
    EXPECT_FLOAT_EQ(world.cameraTarget, nearestTurn(unitAngle(0), 0));

    // A strong shot straight out: the view draws back with it, never closer than the player had it.
    Unit &shooter = world.team->units[0];
    shooter.aimAngle = std::atan2(shooter.x, shooter.y);
    world.team->fire(0.11f);
    float farthest = world.cameraZoom;
    for (int i = 0; i < 60 && world.team->shell; ++i) {
        step(false);
        if (!world.team->shell) break;
        const Shell &s = *world.team->shell;
        const float distance = float(std::hypot(double(s.x), double(s.y)));
        EXPECT_NEAR(world.cameraTarget, nearestTurn(cameraAngleOf(s.x, s.y), world.cameraTarget), 1e-3);
        EXPECT_GE(world.cameraZoom, std::max(-0.3f, zoomToShow(distance)) - 1e-6f);
        farthest = std::max(farthest, world.cameraZoom);
    }
    EXPECT_GT(farthest, 0.0f);

    // Out of play: back to the next unit, easing back to the player's zoom.
    world.team->shell.reset();
    world.team->shotInFlight = 0;
    world.team->nextTurn();
    for (int i = 0; i < 200; ++i) step(false);
    EXPECT_NEAR(world.cameraTarget, nearestTurn(unitAngle(1), world.cameraAngle), 1e-3);
    EXPECT_FLOAT_EQ(world.cameraZoom, -0.3f);
}

TEST_F(FollowCameraTest, TheMouseTurnAddsOnTopUntilTheCamerasNextMove) {
    startGuided();
    step(true);
    const float base = world.cameraTarget;
    world.cameraTarget += 25;  // the pointer moved
    step(false);
    step(false);
    EXPECT_FLOAT_EQ(world.cameraTarget, base + 25);
    world.team->nextTurn();  // a new turn: the camera's own move
    step(false);
    EXPECT_NEAR(world.cameraTarget, nearestTurn(unitAngle(1), world.cameraAngle), 1e-3);
}

// Camera only: the same play gives the same world with and without it (the
// world's hash leaves the camera out).
TEST_F(FollowCameraTest, NothingButTheCameraChanges) {
    auto play = [](bool follow) {
        FollowCamera camera;
        for (int step = 0; step < 600; ++step) {
            world.leftHeld = step < 20;
            world.fireHeld = step >= 30 && step < 90;
            if (follow) applyFollowCamera(camera);
            runFrame();
        }
        return hashWorld();
    };
    const uint64_t classic = play(false);
    TearDown();
    SetUp();
    EXPECT_EQ(play(true), classic);
}

}  // namespace
