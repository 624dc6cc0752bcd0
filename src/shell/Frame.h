#pragma once

class FrameSeams;

// One frame: draw the scene and the power bar, show it, then apply the held
// keys and move the camera, recentre the pointer and rest 8 ms.
void runFrame();
// The same frame with its ends given by `seams`: how it is shown, recentred
// and rested, and where another way of playing joins it.
void runFrame(FrameSeams &seams);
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

// Where a way of playing joins the frame. The defaults are the game's own
// calls, which runFrame() makes in its own order; a step of another way of
// playing overrides what it needs (a display over the picture, a camera that
// follows the shot, no rest because a clock paces it, nothing shown at all).
class FrameSeams {
public:
    virtual ~FrameSeams() = default;
    // False: the step is taken without drawing (advanceScene): only what the
    // drawing changes in the world is done, no GL call is made and nothing is
    // shown; the clouds' outlines are left for whoever reads them next.
    virtual bool drawn() { return true; }
    virtual void placeScene();            // the scene's modelview, from the World's camera fields
    virtual void chargeBar(float level);  // drawPowerBar(level), while a charge builds
    virtual void overPicture() {}         // after all the frame's drawing, before the picture is shown
    virtual void show();                  // SDL_GL_SwapBuffers
    virtual void beforeCameraSpring() {}  // after the controls, before the camera spring
    virtual void recentre();              // SDL_WarpMouse(500, 500)
    virtual void rest();                  // SDL_Delay(8)
};
