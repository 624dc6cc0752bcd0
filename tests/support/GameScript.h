#pragma once

// What the replay driver and the script search share: the input script, the
// world hash and the watcher that notices the events a game must go through.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "replay/WorldHash.h"

// One key change, pushed into SDL's queue after runFrame of frame `frame`.
struct ScriptEvent {
    int frame;
    Uint8 type;  // SDL_KEYDOWN or SDL_KEYUP
    SDLKey key;
};

// The world hash right after runFrame of frame `frame`.
struct Checkpoint {
    int frame;
    uint64_t hash;
};

// Pushes the script's events for this frame; `next` walks the script.
void pushScriptedEvents(const ScriptEvent *script, int count, int &next, int frame);

// Watches frames for the moments a full game should show.
struct GameWatcher {
    void beforeFrame();
    // Returns a line for each moment seen in this frame ("" when none).
    std::string afterFrame(int frame);

    int treeBounces = 0, splashes = 0, strikes = 0, killsOfOthers = 0, selfKills = 0, turns = 0;
    bool gameOver = false;

private:
    bool hadShell = false, hadExplosion = false;
    int standingTrees = 0, shooter = 0;
    std::vector<int> health;
};

int standingTreeCount();
int livingUnitCount();
