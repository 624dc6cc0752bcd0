#pragma once

#include <cstdint>

#include "guided/FlightLimit.h"
#include "guided/FollowCamera.h"
#include "guided/Hud.h"
#include "guided/Match.h"

// Guided play's rules and display, joined to each step of the game: the
// display over the finished picture, the flight limit and the following
// camera before the camera spring, and after the step's input the display's
// update and the match. Its pace (a steady 110 steps a second) is the loop's.

struct GuidedSetup {
    uint64_t seed = 0;     // the world already generated from it
    int rounds = 0;        // rounds in the match; 0: until Escape
    int width = 1280;      // the viewport, pixels
    int height = 1024;
    const Controller *controllers = nullptr;  // one per unit; null: players only
    bool shown = true;     // false: nothing is ever shown (a replay checked without a window), no font loaded
    const char *replayBanner = nullptr;  // watching a replay: the display's lines saying so and who played
};

struct GuidedPlay {
    Hud hud;
    Match match;
    FollowCamera camera;
    FlightLimit flightLimit;
    bool ended = false;  // the player has left: Escape, the window closed, or the match over
};

// After the world is generated: loads the display's font (when shown) and starts the match.
void startGuidedPlay(GuidedPlay &guided, const GuidedSetup &setup);
// Over a drawn picture, after all the frame's drawing.
void drawGuidedDisplay(GuidedPlay &guided);
// After the controls, before the camera spring: the flight limit first, so
// that a shell it drops is no longer followed, then the camera.
void guideCamera(GuidedPlay &guided);
// After the step's input: the display's update, then the match, which may
// show a result or start the next world. Sets guided.ended when the player leaves.
void finishGuidedStep(GuidedPlay &guided);
// Frees the display's font.
void stopGuidedPlay(GuidedPlay &guided);
