#pragma once

// A game played on the recording stand-in from a script (GameScript.h), the
// way the main loop plays: frame, the events that came meanwhile, the drain.
// What the replay tests and the kept games' generator share.

#include <cstdint>
#include <vector>

#include "GameScript.h"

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
// Plays a replay file through the replay source, with nothing checked;
// `watcher`, when given, sees every frame.
GameTrace replayTrace(const char *path, GameWatcher *watcher = nullptr);
