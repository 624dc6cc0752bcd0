#pragma once

// One frame: draw the scene and the power bar, show it, then apply the held
// keys and move the camera; framePacing ends it (recentre the pointer, sleep).
void runFrame();
// The charge bar for level = shotPower x 10; hidden while a shot is in flight.
void drawPowerBar(float level);
// Turns the current unit's barrel by delta radians, kept within 63 degrees of its outward direction.
void turnAim(float delta);

// What one held arrow turns the barrel by in a frame, in radians.
constexpr float kAimStep = 0.03f;

// The barrel angle after turning `aim` by delta for a unit standing at (unitX,
// unitY): turnAim's arithmetic, on any unit and aim, for whoever needs to know
// ahead where a held key will put the barrel.
float turnedAim(float aim, float delta, float unitX, float unitY);
// The charge after one frame's charging and cap, from `power` with Return held or not.
float chargedPower(float power, bool fireHeld);

// Where guided play joins the frame. Both empty in the classic game, which
// then makes exactly its own calls in its own order. Whether the picture is
// shown and whether the frame rests are framePacing's choices.
struct FrameHooks {
    void (*overPicture)() = nullptr;         // after all the frame's drawing, before the picture is shown
    void (*beforeCameraSpring)() = nullptr;  // after the controls, before the camera spring
};
extern FrameHooks frameHooks;
