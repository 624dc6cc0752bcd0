/*
 * Drives runFrame, drawPowerBar and turnAim by setting fields of world directly, with no events
 * queued, and checks the recorded calls or the fields afterwards. A frame draws, swaps, warps the
 * pointer and sleeps, and it moves camera, zoom, charge and aim on by one step. Inputs set in
 * world stay held until the test changes them, so running n frames stands for holding a key or
 * button that long. Many comparisons are exact, which ties the expected values to the mix of float
 * and double arithmetic in the tested code.
 */
#include <GL/gl.h>

#include <cmath>

#include "ShellFixture.h"
#include "shell/Frame.h"

namespace {

using FrameTest = ShellTest;

void runFrames(int n) {
    for (int i = 0; i < n; ++i) runFrame();
}

TEST_F(FrameTest, OneFrameDrawsShowsThenAppliesControls) {
    world.cameraZoom = 0.5f;
    world.cameraAngle = 30;
    runFrame();
    auto calls = fake::calls();
    // What surrounds the scene: the clear and camera first, the overlay after, then swap, warp, sleep.
    ASSERT_GE(calls.size(), 7u);
    EXPECT_EQ(fake::describe(calls[0]), "glClear(16640)");
    EXPECT_EQ(fake::describe(calls[1]), "glLoadIdentity()");
    EXPECT_EQ(calls[2].name, "glTranslatef");
    // About -0.84 for zoom 0.5: the sum is formed in double and rounded to float once, as the
    // exact comparison needs.
    EXPECT_EQ(calls[2].args[2], float(std::sin(0.5) * -0.5 - double(0.6f)));
    EXPECT_EQ(fake::describe(calls[3]), "glRotatef(30, 0, 0, 1)");
    // The closing calls are found from the end, so the scene may make any number of calls in
    // between.
    size_t n = calls.size();
    EXPECT_EQ(fake::describe(calls[n - 5]), "glLoadIdentity()");
    EXPECT_EQ(fake::describe(calls[n - 4]), "glTranslatef(0, 0, -0.5)");
    EXPECT_EQ(fake::describe(calls[n - 3]), "SDL_GL_SwapBuffers()");
    EXPECT_EQ(fake::describe(calls[n - 2]), "SDL_WarpMouse(500, 500)");
    EXPECT_EQ(fake::describe(calls[n - 1]), "SDL_Delay(8)");
}

// Each held frame adds 0.001. After 1 + 108 frames the power is about 0.109, one more reaches
// 0.11, and 50 further frames leave it there. Holding alone fires nothing; that takes a release.
TEST_F(FrameTest, HoldingReturnChargesUpToTheCap) {
    world.fireHeld = 1;
    runFrames(1);
    EXPECT_EQ(world.shotPower, 0.001f);
    runFrames(108);
    EXPECT_LT(world.shotPower, 0.11f);
    runFrames(1);
    EXPECT_EQ(world.shotPower, 0.11f);  // reached in the 110th held frame
    runFrames(50);
    EXPECT_EQ(world.shotPower, 0.11f);
    EXPECT_EQ(world.team->shotInFlight, 0);
}

// Three held frames charge about 0.003; the first frame that finds the key up with a charge left
// fires it and sets the power to 0.
TEST_F(FrameTest, ReleaseFiresOnceAndDropsTheCharge) {
    world.fireHeld = 1;
    runFrames(3);
    world.fireHeld = 0;
    runFrame();
    EXPECT_EQ(world.shotPower, 0);
    EXPECT_EQ(world.team->shotInFlight, 1);
    // A second release while the shot flies is refused, and the charge is lost all the same.
    world.fireHeld = 1;
    runFrame();
    world.fireHeld = 0;
    runFrame();
    EXPECT_EQ(world.shotPower, 0);
}

TEST_F(FrameTest, PowerBarIsAShadedQuadGrowingFromTheLeft) {
    // The bar starts at x = -0.8 and for 0.5 ends at -0.3. Colour is set once per pair of
    // vertices, yellow for the left edge and dark red for the right, and the shading blends
    // between them.
    drawPowerBar(0.5f);
    EXPECT_EQ(fake::describeAll(fake::calls()),
              (std::vector<std::string>{"glBegin(7)", "glColor3f(1, 1, 0)", "glVertex2f(-0.800000012, 0.600000024)",
                                        "glVertex2f(-0.800000012, 0.550000012)", "glColor3f(0.5, 0, 0)",
                                        "glVertex2f(-0.300000012, 0.550000012)",
                                        "glVertex2f(-0.300000012, 0.600000024)", "glEnd()"}));
}

TEST_F(FrameTest, PowerBarIsHiddenWhileAShotIsInFlight) {
    world.team->shotInFlight = 1;
    world.shotPower = 0.05f;
    runFrame();
    EXPECT_TRUE(fake::callsNamed("glBegin").size() == fake::callsNamed("glEnd").size());
    // Yellow is the colour of the bar's left edge, so a frame without it drew no bar.
    for (auto &c : fake::callsNamed("glColor3f")) EXPECT_FALSE(c.args[0] == 1 && c.args[1] == 1 && c.args[2] == 0);
}

// From 0 towards 100 the angle covers 0.64 in the first frame, passes 90 by frame 66 and 99 by
// frame 125. It may neither step back nor pass the target on the way, which a spring with less
// damping would do.
TEST_F(FrameTest, CameraSpringIsOverdamped) {
    world.cameraTarget = 100;
    struct Checkpoint {
        int frame;
        float atLeast, below;
    };
    const Checkpoint checkpoints[] = {{1, 0.64f, 0.6401f}, {66, 90, 91}, {125, 99, 99.1f}};
    int frame = 0;
    float previous = 0;
    for (const Checkpoint &c : checkpoints) {
        // The frame count runs on from one checkpoint to the next, so the numbers in the table
        // count from the start.
        while (frame < c.frame) {
            runFrame();
            ++frame;
            EXPECT_GE(world.cameraAngle, previous);
            EXPECT_LE(world.cameraAngle, world.cameraTarget);
            previous = world.cameraAngle;
        }
        EXPECT_GE(world.cameraAngle, c.atLeast) << "frame " << c.frame;
        EXPECT_LT(world.cameraAngle, c.below) << "frame " << c.frame;
    }
    runFrames(1000);
    EXPECT_LE(world.cameraAngle, world.cameraTarget);
}

// A held button moves the zoom by 0.05 a frame, right up and left down, and both together cancel.
// A hundred frames would reach 5, so the last two cases end on the limit of 1.5707964.
TEST_F(FrameTest, ZoomFollowsTheButtonsAndStaysWithinAQuarterTurn) {
    struct Case {
        Uint8 buttons;
        int frames;
        float zoom;
    };
    const Case cases[] = {
        {SDL_BUTTON_RMASK, 1, 0.05f},
        {SDL_BUTTON_LMASK, 1, -0.05f},
        {SDL_BUTTON_LMASK | SDL_BUTTON_RMASK, 5, 0},
        {SDL_BUTTON_RMASK, 100, 1.5707964f},
        {SDL_BUTTON_LMASK, 100, -1.5707964f},
    };
    for (const Case &c : cases) {
        world.cameraZoom = 0;
        world.mouseButtons = c.buttons;
        runFrames(c.frames);
        EXPECT_EQ(world.cameraZoom, c.zoom) << int(c.buttons) << " for " << c.frames;
    }
}

TEST_F(FrameTest, TurnAimKeepsTheBarrelWithinItsRange) {
    Unit &unit = world.team->units[0];
    const float theta = 2.0f;
    unit.x = float(0.98 * std::sin(2.0));
    unit.y = float(0.98 * std::cos(2.0));
    // The aim is measured from straight up, hence atan2 with x first. It is worked out from the
    // stored float coordinates and not from theta, so that both ends of the range round as exactly
    // as the comparisons below need.
    const float outward = float(std::atan2(double(unit.x), double(unit.y)));
    const float low = float(double(outward) - 1.0995574f);
    const float high = float(double(outward) + 1.0995574f);
    ASSERT_NEAR(outward, theta, 1e-6);
    struct Case {
        float start, delta, expected;
    };
    const Case cases[] = {
        {0, -0.03f, low},       // from below the range: onto its lower end
        {0, 0.03f, low},        // either sign
        {3.5f, 0.03f, high},    // from above: onto the upper end
        {1.5f, 0.03f, float(1.5 + double(0.03f))},
        {high, 0.03f, high},
    };
    for (const Case &c : cases) {
        unit.aimAngle = c.start;
        turnAim(c.delta);
        EXPECT_EQ(unit.aimAngle, c.expected) << c.start << " + " << c.delta;
    }
    // The lower end once more, against a plain number instead of the formula above: 2 - 1.0995574
    // = 0.9004426.
    unit.aimAngle = 0;
    turnAim(0.03f);
    EXPECT_NEAR(unit.aimAngle, 0.9004426f, 1e-6);
}

TEST_F(FrameTest, BothArrowsHeldAtTheRangeEnds) {
    Unit &unit = world.team->units[0];
    unit.x = 0;
    unit.y = 0.98f;  // outward is straight up
    world.leftHeld = world.rightHeld = 1;
    // The negative turn comes first and is stopped by the end of the range; the positive one then
    // counts in full, giving -1.0695574. With the turns swapped, the aim would end where it began.
    unit.aimAngle = -1.0995574f;
    runFrame();
    EXPECT_EQ(unit.aimAngle, float(-1.0995574f + double(0.03f)));  // lower end: ends 0.03 above it
    // Here the negative turn has room: down to 1.0695574, then back up to the end.
    unit.aimAngle = 1.0995574f;
    runFrame();
    EXPECT_EQ(unit.aimAngle, 1.0995574f);  // upper end: stays on it
    unit.aimAngle = 0.25f;
    runFrame();
    EXPECT_NEAR(unit.aimAngle, 0.25f, 1e-7);  // inside, the turns cancel
}

}  // namespace
