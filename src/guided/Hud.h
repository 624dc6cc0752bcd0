#pragma once

#include <string>

#include "guided/HudText.h"
#include "guided/Match.h"

struct FlightLimit;
struct ShotHistory;

// Who plays a unit's turns. Unrecorded: a replay whose file does not say.
enum class Controller { Player, Computer, Unrecorded };

// The head-up display of guided play, drawn over the finished picture and
// before it is shown: whose turn it is and who plays it, the charge with its
// maximum marked, the units still alive, the world's number, a line of key
// hints that fades once the keys are in use, and the round's result. Over
// the scene: each unit's number beside it, a ring round the current one, and
// each unit's last shot as a dotted path with a cross where it ended.
// Its size follows the viewport's height, so it reads alike at 800x600 and 2560x1440.
struct Hud {
    int width = 0, height = 0;                      // the viewport, pixels
    Controller controllers[kMatchMaxUnits] = {};    // by unit index
    bool controllersKnown = false;                  // false: who played is not known (a replay)
    bool withComputer = false;                      // a person against the computer: "you" and "computer"
    float hintOpacity = 1;                          // the key hints: 1 until keys are used, then fading to 0
    bool keysUsed = false;
    std::string replayBanner;  // watching a replay: "Replay" and who played, a line each; empty in play
    HudFont font;
    bool fontMissingSaid = false;                   // a missing font is told once, not at every start
};

// The text height for a viewport `height` pixels high.
int hudTextHeight(int height);

// Sizes the display for the viewport and loads its font (needs the GL
// context); `controllers` has one entry per unit, or is null for players
// only. Without a font the display shows its bars and marks alone, and says
// so once on the console.
void startHud(Hud &hud, int width, int height, const Controller *controllers);
void stopHud(Hud &hud);
// Once per step, drawn or not: notices the keys in use and fades the hints.
void updateHud(Hud &hud);
// Draws the display over the picture and leaves the GL state as the frame
// had it: depth test on, blending off with the additive factors, texturing
// off, both matrices as they were, the modelview matrix current.
// `outward` is the view's stand beyond the game's zoom (SceneView); while
// `escapeAsked` the display asks for a second Escape.
void drawHud(const Hud &hud, const Match &match, const FlightLimit &limit, const ShotHistory &shots, float outward,
             bool escapeAsked);
// The tag beside a unit and in the alive list: its number, with "you" for
// the person's own units in a game with the computer ("1 you").
void unitTag(const Hud &hud, int unit, char *buffer, int size);
// Whose turn: "Unit 2's turn", with " (you)" or " (computer)" in a game with the computer.
void turnLine(const Hud &hud, int unit, char *buffer, int size);
// The result's first line: "You win" / "You lost" when a person plays
// against the computer, else who won ("Unit 2 wins the round!").
void resultLine(const Hud &hud, const Match &match, char *buffer, int size);
// The barrel's angle off straight out, as the display says it ("12 right").
void angleText(float radians, char *buffer, int size);
