#include "ScriptedGame.h"

#include "FakePlatform.h"
#include "StandInGame.h"
#include "app/Version.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayReader.h"
#include "replay/ReplaySource.h"
#include "replay/WorldHash.h"
#include "shell/Random.h"
#include "shell/World.h"

namespace {

void startWorld(uint64_t seed) {
    fake::reset();
    fake::config().recordCalls = false;  // a whole game's calls would fill the memory
    world = World();
    seedRandom(gameRandom, seed);
    generateWorld();
}

void endWorld() {
    freeWorld();
    world = World();
    fake::reset();
}

// One step of a game, numbered as its session numbers it, with the test's
// hooks and watcher around it; false once the session has ended.
bool takeStep(StandInGame &game, GameTrace &trace, const StepHooks &hooks, GameWatcher *watcher) {
    const int step = game.session.step;
    if (hooks.before) hooks.before(game, step);
    if (watcher) watcher->beforeFrame();
    const bool on = game.step(hooks.drawn ? hooks.drawn(step) : true);
    if (game.session.stopped) return false;  // no input for this step: it did not happen
    if (watcher) watcher->afterFrame(step);
    trace.world.push_back(hashWorld());
    trace.view.push_back(hashView());
    if (hooks.after) hooks.after(game, step);
    return on;
}

}  // namespace

GameTrace playScriptedGame(const ScriptedGame &game, const char *recordPath, int maxFrames, const StepHooks &hooks) {
    startWorld(game.seed);
    GameTrace trace;
    {
        GameSetup setup;
        setup.seed = game.seed;
        setup.guided = game.guided;
        setup.rounds = game.rounds;
        setup.recordPath = recordPath;
        setup.generate = false;
        StandInGame played(setup);
        size_t next = 0;
        // Each frame's events are queued before its step: the step drains them after the frame.
        for (int frame = 0; frame < maxFrames; ++frame) {
            pushScriptedEvents(game.events.data(), game.events.size(), next, frame, fake::pushEventWithPointer,
                               game.recentringEvents);
            if (!takeStep(played, trace, hooks, nullptr)) break;
        }
    }
    endWorld();
    return trace;
}

GameTrace replayTrace(const char *path, GameWatcher *watcher, const StepHooks &hooks) {
    GameTrace trace;
    ReplayReader reader;
    ReplayHeader header;
    if (!reader.openFile(path) || !reader.readHeader(header)) return trace;
    startWorld(header.seed);
    {
        GameSetup setup;
        setup.seed = header.seed;
        setup.guided = header.guided;
        setup.rounds = header.rounds;
        setup.generate = false;
        StandInGame played(setup);
        ReplaySource source(reader);
        ReplayCheck check(reader, header, path, kGameVersion);
        played.session.local = &source;
        played.session.check = &check;
        for (bool on = true; on;) on = takeStep(played, trace, hooks, watcher);
    }
    endWorld();
    return trace;
}
