/*
 * Plays a scripted game, or a replay file, one frame at a time without a window, hashing the world
 * and the view after each frame's input. Both loops run the frame first, then feed its input, then
 * note the hashes, so entry N of either trace describes the same moment. They share the global
 * world, so one game must end before another starts.
 */
#include "ScriptedGame.h"

#include "FakePlatform.h"
#include "Replay.h"
#include "input/ReplaySource.h"
#include "replay/Recording.h"
#include "replay/ReplayReader.h"
#include "replay/WorldHash.h"
#include "shell/Events.h"
#include "shell/Frame.h"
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

ScriptedEvent keyAt(int frame, Uint8 type, SDLKey key, int x, Uint8 buttons) {
    return ScriptedEvent{frame, type, key, x, buttons};
}

ScriptedEvent pointerAt(int frame, int x, Uint8 buttons) {
    return ScriptedEvent{frame, SDL_MOUSEMOTION, SDLK_UNKNOWN, x, buttons};
}

GameTrace playScriptedGame(const ScriptedGame &game, const char *recordPath, int maxFrames) {
    startWorld(game.seed);
    if (recordPath) openRecording(recordPath, game.seed);
    GameTrace trace;
    size_t next = 0;
    Uint8 buttons = 0;
    // The quitting frame is still noted: Escape at frame 40 gives 41 entries.
    for (int frame = 0; !world.quitRequested && frame < maxFrames; ++frame) {
        runFrame();
        if (game.recentringEvents) {
            SDL_Event motion = {};
            motion.type = SDL_MOUSEMOTION;
            fake::pushEventWithPointer(motion, 500, 500, buttons);
        }
        // Events must be sorted by frame: one placed behind a later frame never matches, and
        // blocks all after it.
        for (; next < game.events.size() && game.events[next].frame == frame; ++next) {
            const ScriptedEvent &e = game.events[next];
            SDL_Event event = {};
            event.type = e.type;
            if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) event = fake::keyEvent(e.type, e.key);
            fake::pushEventWithPointer(event, e.x, 500, e.buttons);
            // Held buttons carry into the next frames' recentring motion until another event
            // changes them.
            buttons = e.buttons;
        }
        drainEvents();
        note(trace);
    }
    if (recordPath) closeRecording();
    endWorld();
    return trace;
}

GameTrace replayTrace(const char *path, GameWatcher *watcher) {
    GameTrace trace;
    ReplayReader reader;
    ReplayHeader header;
    // An unreadable file gives an empty trace, before any world is made.
    if (!reader.openFile(path) || !reader.readHeader(header)) return trace;
    startWorld(header.seed);
    ReplaySource source(reader);
    while (!world.quitRequested) {
        if (watcher) watcher->beforeFrame();
        runFrame();
        if (watcher) watcher->afterFrame(source.frame());
        const ReplayRecord *record = reader.peek();
        // Taken off ahead of the same frame's input; its hashes are not compared here.
        if (record && record->kind == ReplayRecordKind::Checkpoint && record->frame == source.frame()) reader.take();
        if (!takeInput(source)) break;
        note(trace);
    }
    endWorld();
    return trace;
}
