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

void note(GameTrace &trace) {
    trace.world.push_back(hashWorld());
    trace.view.push_back(hashView());
}

}  // namespace

GameTrace playScriptedGame(const ScriptedGame &game, const char *recordPath, int maxFrames) {
    startWorld(game.seed);
    GameTrace trace;
    {
        GameSetup setup;
        setup.seed = game.seed;
        setup.recordPath = recordPath;
        setup.generate = false;
        StandInGame played(setup);
        size_t next = 0;
        // Each frame's events are queued before its step: the step drains them after the frame.
        for (int frame = 0; frame < maxFrames; ++frame) {
            pushScriptedEvents(game.events.data(), game.events.size(), next, frame, fake::pushEventWithPointer,
                               game.recentringEvents);
            const bool on = played.step();
            note(trace);
            if (!on) break;
        }
    }
    endWorld();
    return trace;
}

GameTrace replayTrace(const char *path, GameWatcher *watcher) {
    GameTrace trace;
    ReplayReader reader;
    ReplayHeader header;
    if (!reader.openFile(path) || !reader.readHeader(header)) return trace;
    startWorld(header.seed);
    {
        GameSetup setup;
        setup.seed = header.seed;
        setup.generate = false;
        StandInGame played(setup);
        ReplaySource source(reader);
        ReplayCheck check(reader, header, path, kGameVersion);
        played.session.local = &source;
        played.session.check = &check;
        for (bool on = true; on;) {
            if (watcher) watcher->beforeFrame();
            const int frame = played.session.step;
            on = played.step();
            if (played.session.stopped) break;  // no input for this frame
            if (watcher) watcher->afterFrame(frame);
            note(trace);
        }
    }
    endWorld();
    return trace;
}
