#pragma once

#include <string>

#include "guided/HudText.h"
#include "guided/Match.h"

struct FlightLimit;

// Who plays a unit's turns. Unrecorded: a replay whose file does not say.
enum class Controller { Player, Computer, Unrecorded };

// The head-up display of guided play, drawn over the finished picture and
// before it is shown: whose turn it is and who plays it, the charge with its
// maximum marked, the units still alive, the world's number, a line of key
// hints that fades once the keys are in use, and the round's result.
// Its size follows the viewport's height, so it reads alike at 800x600 and 2560x1440.
struct Hud {
    int width = 0, height = 0;                      // the viewport, pixels
    Controller controllers[kMatchMaxUnits] = {};    // by unit index
    float hintOpacity = 1;                          // the key hints: 1 until keys are used, then fading to 0
    bool keysUsed = false;
    std::string replayBanner;  // watching a replay: "Replay" and who played, a line each; empty in play
    HudFont font;
};

// The text height for a viewport `height` pixels high.
int hudTextHeight(int height);

// Sizes the display for the viewport and loads its font (needs the GL
// context); `controllers` has one entry per unit, or is null for players
// only. Without a font the display shows its bars and marks alone.
void startHud(Hud &hud, int width, int height, const Controller *controllers);
void stopHud(Hud &hud);
// Once per step, drawn or not: notices the keys in use and fades the hints.
void updateHud(Hud &hud);
// Draws the display over the picture and leaves the GL state as the frame
// had it: depth test on, blending off with the additive factors, texturing
// off, both matrices as they were, the modelview matrix current.
void drawHud(const Hud &hud, const Match &match, const FlightLimit &limit);
