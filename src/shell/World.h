#pragma once

#include "shell/ExactArithmetic.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "sound/SoundBank.h"
#include "world/Vec2.h"

struct ColorTriangle;
struct Star;
struct Cloud;
struct RimVertex;
class Team;

// The game's module-level state: one record, zero before main runs, read and
// written directly by every subsystem. main owns the arrays and the Team.
struct World {
    // Generated world; each array is created by its generator, which sets the count.
    ColorTriangle *rockTriangles;  // the rock crust
    int rockTriangleCount;         // as many as the triangulation yields
    ColorTriangle *treeTriangles;  // five per tree
    int treeTriangleCount;         // 600
    Star *stars;                   // background stars
    int starCount;                 // 150
    Cloud *clouds;                 // cloud puffs
    int cloudCount;                // 600
    const Cloud *cloudOutlinesBehind;  // these clouds' outlines lag (advanceClouds); null when none do
    RimVertex *rimVertices;        // the ocean rim
    int rimVertexCount;            // 200
    float maxEdgeLengthSq;         // triangulation edge limit, squared; 0 = none
    Vec2 planetCentre;             // always (0, 0)

    Team *team;  // the four units, the turn, the shell and the explosion

    // Input and control.
    Uint8 quitRequested;  // the main loop ends when set
    int leftHeld;         // 0 or 1: Left arrow held
    int rightHeld;        // 0 or 1: Right arrow held
    int fireHeld;         // 0 or 1: Return held
    float shotPower;      // charge of the next shot, 0 to 0.11

    // The local view: what this machine's player looks from, moved by the
    // mouse and the camera's spring. No rule of the game reads these (a turn
    // only sets where the camera is pulled), and the world's hash leaves them
    // out, so two machines whose mice differ play the same game.
    int mouseX, mouseY;  // pixels, at the last mouse read; only x is used
    Uint8 mouseButtons;  // SDL button mask at the last mouse read
    float cameraAngle;   // degrees, current roll of the view
    float cameraSpin;    // degrees per frame, roll velocity of the spring
    float cameraTarget;  // degrees, where the spring pulls; never wrapped
    float cameraZoom;    // radians within +-pi/2; view distance follows its sine

    // Platform and sound.
    SDL_Surface *screen;  // from SDL_SetVideoMode, valid until SDL shuts down
    Mix_Music *music;     // the track now loaded, or null
    SoundBank sounds;     // the effect chunks, never freed
};

extern World world;

// Fills the world arrays and creates the Team, in the one order that the
// shared random sequence makes a world of.
void generateWorld();
// Frees what generateWorld made and zeroes the fields.
void freeWorld();
