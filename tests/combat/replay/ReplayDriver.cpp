// A whole game replayed in the real window: the real platform start-up, a
// fixed seed, the real frame loop fed a scripted sequence of keys, and the
// world hash compared after every shot. Exits 0 when the game ends by itself
// in the expected frame with every hash as recorded, 1 otherwise.

#include <SDL.h>

#include <cstdio>

#include "GameScript.h"
#include "ReplayScript.h"
#include "app/Pacing.h"
#include "app/Session.h"
#include "app/Shutdown.h"
#include "app/Step.h"
#include "input/KeyboardMouseSource.h"
#include "shell/Platform.h"
#include "shell/Random.h"
#include "shell/World.h"

namespace {

// The script's keys go into the window's own queue. The pointer is the real
// one, which the game recentres itself: the script moves none.
void pushToWindow(const SDL_Event &event, int, int, Uint8) {
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
}

}  // namespace

int main(int, char **) {
    if (!initPlatform(1280, 1024, 32)) {
        SDL_Quit();
        std::printf("the platform did not start\n");
        return 1;
    }
    seedRandom(gameRandom, kReplaySeed);
    generateWorld();

    // The game's own step and loop pieces, as main puts them together for
    // the classic start: the keyboard and mouse, the 8 ms rest.
    KeyboardMouseSource keyboard;
    FrameRestPacing classicPace;
    Session session;
    session.worldNumber = kReplaySeed;
    session.local = &keyboard;
    session.pacing = &classicPace;

    constexpr int scriptLength = sizeof kReplayScript / sizeof kReplayScript[0];
    constexpr int checkpointCount = sizeof kReplayCheckpoints / sizeof kReplayCheckpoints[0];
    GameWatcher watcher;
    size_t next = 0;
    int checkpoint = 0, mismatches = 0, frame = 0;
    // The hashes are taken as each frame left the world; the script's keys go
    // into the queue that the step drains after it.
    session.afterFrame = [&](int step) {
        std::fputs(watcher.afterFrame(step).c_str(), stdout);
        if (checkpoint < checkpointCount && kReplayCheckpoints[checkpoint].frame == step) {
            const uint64_t hash = hashWorld();
            if (hash != kReplayCheckpoints[checkpoint].hash) {
                std::printf("frame %d: world hash %016llx, expected %016llx\n", step, (unsigned long long)hash,
                            (unsigned long long)kReplayCheckpoints[checkpoint].hash);
                ++mismatches;
            }
            ++checkpoint;
        }
        pushScriptedEvents(kReplayScript, scriptLength, next, step, pushToWindow);
    };
    for (bool on = true; on && frame <= kReplayLastFrame + 100; ++frame) {
        watcher.beforeFrame();
        on = runStep(session, true);
    }
    const int lastFrame = frame - 1;

    shutdownGame();

    bool ok = mismatches == 0;
    if (checkpoint != checkpointCount) {
        std::printf("only %d of %d checkpoints reached\n", checkpoint, checkpointCount);
        ok = false;
    }
    if (lastFrame != kReplayLastFrame || !watcher.gameOver) {
        std::printf("the game ended in frame %d%s, expected frame %d\n", lastFrame,
                    watcher.gameOver ? "" : " without a game over", kReplayLastFrame);
        ok = false;
    }
    if (!watcher.treeBounces || !watcher.splashes || !watcher.killsOfOthers || !watcher.selfKills || !watcher.turns) {
        std::printf("missing moments: bounces %d, splashes %d, kills %d, self-kills %d, turns %d\n",
                    watcher.treeBounces, watcher.splashes, watcher.killsOfOthers, watcher.selfKills, watcher.turns);
        ok = false;
    }
    std::printf("%s after %d frames\n", ok ? "replay ok" : "replay FAILED", lastFrame + 1);
    return ok ? 0 : 1;
}
