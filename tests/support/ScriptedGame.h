#pragma once

// A game played on the recording stand-in from a script of events, the way
// the main loop plays: frame, the events that came meanwhile, the drain.
// What the replay tests and the kept games' generator share.

#include <SDL.h>

#include <cstdint>
#include <vector>

// Queued after runFrame of `frame`, with the pointer where SDL reports it
// from then on.
struct ScriptedEvent {
    int frame;
    Uint8 type;  // SDL_KEYDOWN, SDL_KEYUP, SDL_MOUSEMOTION, SDL_QUIT
    SDLKey key;  // for key events
    int x;       // the pointer, 500 being the centre
    Uint8 buttons;
};

struct ScriptedGame {
    const char *name;
    uint64_t seed;
    std::vector<ScriptedEvent> events;  // in frame order
    // A motion event at the centre after every frame, with the buttons of
    // the last event before it, as the pointer's recentring makes in a real window.
    bool recentringEvents;
};

// The world and the view after every frame's drain.
struct GameTrace {
    std::vector<uint64_t> world, view;
    int frames() const { return int(world.size()); }
};

// Plays the game until it ends or `maxFrames` have run, recording it to
// `recordPath` unless that is null. Leaves the World empty.
GameTrace playScriptedGame(const ScriptedGame &game, const char *recordPath, int maxFrames);
struct GameWatcher;
// Plays a replay file through the replay source, with nothing checked;
// `watcher`, when given, sees every frame.
GameTrace replayTrace(const char *path, GameWatcher *watcher = nullptr);

// The events of one frame's drain, one call per event; helpers for scripts.
ScriptedEvent keyAt(int frame, Uint8 type, SDLKey key, int x = 500, Uint8 buttons = 0);
ScriptedEvent pointerAt(int frame, int x, Uint8 buttons = 0);
