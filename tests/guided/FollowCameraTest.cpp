#include <cmath>

#include "GuidedFixture.h"
#include "guided/SceneView.h"
#include "replay/WorldHash.h"

namespace {

constexpr int kPictureW = 1280, kPictureH = 1024;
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
    // Back to the player's zoom, or as far out as shows unit 2's nearest enemy.
    const int enemy = nearestEnemy(1);
    const Unit &next = world.team->units[1];
    const float framing = zoomToFrame(next.x, next.y, world.team->units[enemy].x, world.team->units[enemy].y);
    EXPECT_NEAR(world.cameraZoom + guided().camera.outward * kOutwardRange, std::max(-0.3f, framing), 1e-5);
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

namespace {

using FollowCameraView = GuidedTest;

// The pointer with `buttons` held, as SDL reports it after a motion.
void holdButtons(Uint8 buttons) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    fake::pushEventWithPointer(e, 500, 500, buttons);
}

bool inPicture(const GuidedPlay &guided, float x, float y) {
    float px, py;
    projectToPicture(viewNow(guided.camera.outward), x, y, kPictureW, kPictureH, px, py);
    return px >= 0 && px <= kPictureW && py >= 0 && py <= kPictureH;
}

// At the start of a turn the view stands back until the unit whose turn it
// is and its nearest enemy are both in the picture, whoever's turn it is.
TEST_F(FollowCameraView, ATurnFramesTheShooterAndItsNearestEnemy) {
    startGuided();
    for (int turn = 0; turn < 4; ++turn) {
        for (int i = 0; i < 150; ++i) step(false);
        const int shooter = world.team->currentUnit;
        const int enemy = nearestEnemy(shooter);
        ASSERT_GE(enemy, 0);
        const Unit &s = world.team->units[shooter], &e = world.team->units[enemy];
        EXPECT_TRUE(inPicture(guided(), s.x, s.y)) << "unit " << shooter;
        EXPECT_TRUE(inPicture(guided(), e.x, e.y)) << "unit " << shooter << "'s enemy " << enemy;
        world.team->nextTurn();
    }
}

// Holding the right button goes past the game's zoom range until the whole
// planet is in view; the left brings it back. Only the view moves.
TEST_F(FollowCameraView, TheRightButtonShowsTheWholePlanet) {
    startGuided();
    holdButtons(SDL_BUTTON(SDL_BUTTON_RIGHT));
    for (int i = 0; i < 200; ++i) step(false);
    EXPECT_FLOAT_EQ(guided().camera.outward, 1);
    EXPECT_FLOAT_EQ(world.cameraZoom, 1.5707964f);
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const double a = degrees / 57.29577951308232;
        EXPECT_TRUE(inPicture(guided(), float(1.05 * std::sin(a)), float(1.05 * std::cos(a)))) << degrees;
    }
    holdButtons(SDL_BUTTON(SDL_BUTTON_LEFT));
    for (int i = 0; i < 200; ++i) step(false);
    EXPECT_EQ(guided().camera.outward, 0);
    EXPECT_LT(world.cameraZoom, 1.5f);
    holdButtons(0);

    // The same steps without the buttons: the same world.
    const int steps = game->session.step;
    const uint64_t afterZoom = hashWorld();
    TearDown();
    SetUp();
    startGuided();
    for (int i = 0; i < steps; ++i) step(false);
    EXPECT_EQ(hashWorld(), afterZoom);
}

}  // namespace
