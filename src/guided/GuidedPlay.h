#pragma once

#include <cstdint>

#include "guided/FlightLimit.h"
#include "guided/FollowCamera.h"
#include "guided/Hud.h"
#include "guided/Match.h"
#include "guided/ShotHistory.h"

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

// How long a first Escape waits for the second: 3 s of steps.
constexpr int kEscapeConfirmSteps = 330;

struct GuidedPlay {
    Hud hud;
    Match match;
    FollowCamera camera;
    FlightLimit flightLimit;
    ShotHistory shots;
    bool ended = false;  // the player has left: Escape, the window closed, or the match over
    // This machine's view, never the game's: steps left in which a second
    // Escape leaves. The first press is kept from the game's input altogether,
    // so the world and a recording see only the Escape that leaves.
    int escapeAskedSteps = 0;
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
// An Escape pressed at this machine's keys: true when guided play keeps it,
// asking for a second one (a round in play, none asked yet); false when it is
// to go to the game as its quit.
bool holdFirstEscape(GuidedPlay &guided);
// The scene's modelview for a drawn step: the game's own unless the view
// stands back beyond its zoom.
void placeGuidedScene(const GuidedPlay &guided);
// Frees the display's font.
void stopGuidedPlay(GuidedPlay &guided);
