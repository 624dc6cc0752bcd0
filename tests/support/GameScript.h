#pragma once

// A game's script and what watches it play: the scripted input (keys and
// the pointer, at frames), how a frame's events are queued, the world
// hashes a script must reach, and the watcher that notices the moments a
// game goes through. Free of the stand-in, so that the replay driver plays
// a script in a real window too; ScriptedGame.h plays one on the stand-in.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "replay/WorldHash.h"

// One input, queued after runFrame of frame `frame`, with the pointer where
// SDL reports it from the moment the event is taken.
struct ScriptedEvent {
    int frame;
    Uint8 type;       // SDL_KEYDOWN, SDL_KEYUP, SDL_MOUSEMOTION, SDL_QUIT
    SDLKey key;       // for key events
    int x = 500;      // the pointer, 500 being the centre
    Uint8 buttons = 0;
};

// Helpers for scripts: the events of one frame's drain, one call per event.
ScriptedEvent keyAt(int frame, Uint8 type, SDLKey key, int x = 500, Uint8 buttons = 0);
ScriptedEvent pointerAt(int frame, int x, Uint8 buttons = 0);

// Where a scripted event goes, with the pointer SDL is to report once it is
// taken: the stand-in's queue is fake::pushEventWithPointer; a real window's
// takes the event alone.
using EventQueue = void (*)(const SDL_Event &event, int x, int y, Uint8 buttons);

// Queues frame `frame`'s events, script[next] on, in order; `next` walks the
// script. With `recentring`, a motion to the centre comes first, holding the
// buttons of the last event before it, as the pointer's recentring makes in
// a real window.
void pushScriptedEvents(const ScriptedEvent *script, size_t count, size_t &next, int frame, EventQueue queue,
                        bool recentring = false);

// The world hash right after runFrame of frame `frame`.
struct Checkpoint {
    int frame;
    uint64_t hash;
};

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
