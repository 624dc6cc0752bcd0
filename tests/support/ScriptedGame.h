#pragma once

// A game played on the recording stand-in from a script (GameScript.h), the
// way the main loop plays: frame, the events that came meanwhile, the drain;
// and a recorded game played back the same way, guided or not.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameScript.h"

class StandInGame;

struct ScriptedGame {
    const char *name;
    uint64_t seed;
    std::vector<ScriptedEvent> events;  // in frame order
    // A motion event at the centre after every frame, with the buttons of
    // the last event before it, as the pointer's recentring makes in a real window.
    bool recentringEvents;
    bool guided = false;  // guided play, a match of `rounds`
    int rounds = 0;
};

// The world and the view after every frame's drain.
struct GameTrace {
    std::vector<uint64_t> world, view;
    int frames() const { return int(world.size()); }
};

// What a test adds to each step of a game played or played back; each is
// optional.
struct StepHooks {
    std::function<bool(int step)> drawn;  // whether the step is drawn; by default every one is
    // Before the step, its script's events queued: input that answers what the game shows.
    std::function<void(const StandInGame &game, int step)> before;
    std::function<void(const StandInGame &game, int step)> after;  // once the trace holds the step
};

// Plays the game until it ends or `maxFrames` have run, recording it to
// `recordPath` unless that is null. Leaves the World empty.
GameTrace playScriptedGame(const ScriptedGame &game, const char *recordPath, int maxFrames,
                           const StepHooks &hooks = {});
// Plays a replay file through the replay source, guided as it was recorded,
// with nothing checked; `watcher`, when given, sees every frame. Leaves the
// World empty.
GameTrace replayTrace(const char *path, GameWatcher *watcher = nullptr, const StepHooks &hooks = {});
