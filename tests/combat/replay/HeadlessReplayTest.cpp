// The replayed game again, headless on the recording stand-in: the same keys
// must give the same world hashes at the same frames. It needs no window, so
// it can be linked against every build of the game library, and it reaches
// what the fixed-seed worlds do not: shells in flight, tree bounces, a splash,
// blasts that darken rock and push clouds.

#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "GameScript.h"
#include "ReplayScript.h"
#include "StandInGame.h"
#include "shell/World.h"

namespace {

TEST(HeadlessReplayTest, ScriptedGameKeepsItsHashes) {
    fake::reset();
    world = World();
    constexpr int scriptLength = sizeof kReplayScript / sizeof kReplayScript[0];
    constexpr int checkpointCount = sizeof kReplayCheckpoints / sizeof kReplayCheckpoints[0];
    GameWatcher watcher;
    size_t next = 0;
    int checkpoint = 0, frame = 0;
    {
        StandInGame game(GameSetup{kReplaySeed});
        // The hashes were taken as each frame left the world, before its drain.
        game.session.afterFrame = [&](int step) {
            fake::clearCalls();  // the log would hold millions of calls by the end
            watcher.afterFrame(step);
            if (checkpoint < checkpointCount && kReplayCheckpoints[checkpoint].frame == step) {
                EXPECT_EQ(hashWorld(), kReplayCheckpoints[checkpoint].hash) << "frame " << step;
                ++checkpoint;
            }
        };
        for (bool on = true; on && frame <= kReplayLastFrame + 100; ++frame) {
            watcher.beforeFrame();
            pushScriptedEvents(kReplayScript, scriptLength, next, frame, fake::pushEventWithPointer);
            on = game.step();
        }
    }

    EXPECT_EQ(checkpoint, checkpointCount);
    EXPECT_EQ(frame - 1, kReplayLastFrame);
    EXPECT_TRUE(watcher.gameOver);
    EXPECT_GT(watcher.treeBounces, 0);
    EXPECT_GT(watcher.splashes, 0);
    EXPECT_GT(watcher.killsOfOthers, 0);
    EXPECT_GT(watcher.selfKills, 0);
    freeWorld();
    world = World();
}

}  // namespace
