#pragma once

#include <cstdint>

#include "guided/FlightLimit.h"
#include "guided/FollowCamera.h"
#include "guided/Hud.h"
#include "guided/Match.h"
#include "guided/StepClock.h"

// Guided play put together: the pieces of this folder in the frame's hooks,
// and a main loop that takes the game's steps at a steady 110 a second. The
// classic main loop is untouched; this one replaces it only when asked for.

struct GuidedSetup {
    uint64_t seed = 0;     // the world already generated from it
    int rounds = 0;        // rounds in the match; 0: until Escape
    int width = 1280;      // the viewport, pixels
    int height = 1024;
    const Controller *controllers = nullptr;  // one per unit; null: players only
    bool shown = true;     // false: nothing is ever shown (a replay checked without a window), no font loaded
};

struct GuidedPlay {
    Hud hud;
    Match match;
    FollowCamera camera;
    FlightLimit flightLimit;
    StepClock clock;
    bool ended = false;  // the player has left: Escape, the window closed, or the match over
    long stepsTaken = 0;     // since the start, drawn or not
    long picturesShown = 0;  // steps that were drawn
};

extern GuidedPlay guidedPlay;

// After the world is generated: loads the display's font, starts the match,
// hooks the display and the camera into the frame.
void startGuidedPlay(const GuidedSetup &setup);
// One step of the game: the frame (drawn, or taken without drawing), the
// events (one drain), the music, then the match. Sets guidedPlay.ended when the player leaves.
void runGuidedStep(bool drawn);
// The step in two halves, for a replay that brings its own input between them:
// the frame, then (after the one drain) the display's update and the match.
void runGuidedFrame(bool drawn);
void finishGuidedStep();
// Steps at 110 a second of real time, drawing the last step of each batch,
// until the player leaves, or for `seconds` of real time when that is above 0.
// `afterPicture`, when given, is called after each drawn step.
void runGuidedLoop(double seconds = 0, void (*afterPicture)() = nullptr);
// Unhooks the frame and frees the display's font.
void stopGuidedPlay();
