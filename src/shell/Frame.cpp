#include "shell/Frame.h"

#include <GL/gl.h>
#include <SDL.h>

#include <cmath>

#include "combat/Team.h"
#include "input/FrameInput.h"
#include "shell/SceneAdvance.h"
#include "shell/World.h"
#include "world/Clouds.h"
#include "world/OceanRim.h"
#include "world/Sky.h"
#include "world/TriangleSet.h"

namespace {

constexpr float kAimRange = 1.0995574f;   // 63 degrees either side of outward
constexpr float kChargeStep = 0.001f;     // shot power per frame Return is held
constexpr float kMaxShotPower = 0.11f;
constexpr float kSpringPull = 0.02f;      // camera spring stiffness, per degree
constexpr float kSpinDamping = 0.8f;
constexpr float kSpinToAngle = 0.4f;
constexpr float kZoomStep = 0.05f;        // radians per frame a button is held
constexpr float kMaxZoom = 1.5707964f;    // pi/2 as a float
constexpr Uint32 kFrameSleepMs = 8;

// Places the scene plane in front of the eye, the planet centre one unit
// below the line of sight, rolled so that planet angle cameraAngle is on top.
void setSceneTransform() {
    glLoadIdentity();
    glTranslatef(0, -1, float(std::sin(double(world.cameraZoom)) * -0.5f - 0.6f));
    glRotatef(world.cameraAngle, 0, 0, 1);
}

void applyControls() {
    if (world.leftHeld) turnAim(-kAimStep);
    if (world.rightHeld) turnAim(kAimStep);

    world.shotPower = chargedPower(world.shotPower, world.fireHeld);
    if (!world.fireHeld && world.shotPower != 0) {
        world.team->fire(world.shotPower);
        world.shotPower = 0;  // a refused shot loses its charge too
    }
}

// An overdamped spring: the view never overshoots its target roll.
void moveCamera() {
    world.cameraSpin = (world.cameraSpin - (double(world.cameraAngle) - world.cameraTarget) * kSpringPull) *
                       kSpinDamping;
    world.cameraAngle = world.cameraAngle + double(world.cameraSpin) * kSpinToAngle;

    if (world.mouseButtons & SDL_BUTTON_RMASK) world.cameraZoom = world.cameraZoom + double(kZoomStep);
    if (world.mouseButtons & SDL_BUTTON_LMASK) world.cameraZoom = world.cameraZoom - double(kZoomStep);
    if (world.cameraZoom < -kMaxZoom)
        world.cameraZoom = -kMaxZoom;
    else if (world.cameraZoom > kMaxZoom)
        world.cameraZoom = kMaxZoom;
}

}  // namespace

void FrameSeams::placeScene() { setSceneTransform(); }
void FrameSeams::chargeBar(float level) { drawPowerBar(level); }
void FrameSeams::show() { SDL_GL_SwapBuffers(); }
void FrameSeams::recentre() { SDL_WarpMouse(kPointerCentre, kPointerCentre); }
void FrameSeams::rest() { SDL_Delay(kFrameSleepMs); }

void runFrame() {
    FrameSeams classic;
    runFrame(classic);
}

void runFrame(FrameSeams &seams) {
    if (seams.drawn()) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        seams.placeScene();
        drawSky();
        drawRim();
        world.team->frame();
        drawTriangleSets();
        drawClouds();

        glLoadIdentity();
        glTranslatef(0, 0, -0.5f);  // the overlay plane
        if (world.shotPower != 0) seams.chargeBar(float(double(world.shotPower) * 10));

        seams.overPicture();
        seams.show();
    } else {
        // Nobody sees this step: only what the drawing changes in the world.
        advanceScene();
    }

    applyControls();
    seams.beforeCameraSpring();
    moveCamera();
    seams.recentre();
    seams.rest();
}

void drawPowerBar(float level) {
    if (world.team->shotInFlight) return;
    const float right = float(double(level) - 0.8f);
    glBegin(GL_QUADS);
    glColor3f(1, 1, 0);
    glVertex2f(-0.8f, 0.6f);
    glVertex2f(-0.8f, 0.55f);
    glColor3f(level, 0, 0);
    glVertex2f(right, 0.55f);
    glVertex2f(right, 0.6f);
    glEnd();
}

void turnAim(float delta) {
    Unit &unit = world.team->units[world.team->currentUnit];
    unit.aimAngle = turnedAim(unit.aimAngle, delta, unit.x, unit.y);
}

float turnedAim(float aim, float delta, float unitX, float unitY) {
    double a = double(aim) + delta;
    const double outward = std::atan2(double(unitX), double(unitY));
    if (a < outward - kAimRange) a = outward - kAimRange;
    if (a > outward + kAimRange) a = outward + kAimRange;
    return float(a);
}

// The cap is tested whether or not the key is held.
float chargedPower(float power, bool fireHeld) {
    if (fireHeld) power = power + double(kChargeStep);
    if (power > kMaxShotPower) power = kMaxShotPower;
    return power;
}
