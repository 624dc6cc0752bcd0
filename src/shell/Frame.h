#pragma once

// One frame: draw the scene and the power bar, show it, then apply the held
// keys, move the camera, recentre the pointer and sleep.
void runFrame();
// The charge bar for level = shotPower x 10; hidden while a shot is in flight.
void drawPowerBar(float level);
// Turns the current unit's barrel by delta radians, kept within 63 degrees of its outward direction.
void turnAim(float delta);

// Where guided play joins the frame. All empty in the classic game, which
// then makes exactly its own calls in its own order.
struct FrameHooks {
    void (*overPicture)() = nullptr;         // after all the frame's drawing, before the picture is shown
    void (*beforeCameraSpring)() = nullptr;  // after the controls, before the camera spring
    bool showPicture = true;                 // false: a step taken without drawing, nothing to show
    bool sleepAfterFrame = true;             // the fixed 8 ms sleep; guided play paces itself
};
extern FrameHooks frameHooks;
