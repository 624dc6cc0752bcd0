// Steady play allocates nothing per frame: over a whole replayed game on the
// recording stand-in (flights, tree hits, rock strikes, a splash, clouds and
// waves moving all along) the only heap allocations are the Shell each shot
// creates and the Explosion each strike creates; recording the game to a
// file adds none.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "AllocationCounter.h"
#include "FakePlatform.h"
#include "GameScript.h"
#include "ReplayScript.h"
#include "StandInGame.h"
#include "combat/Team.h"
#include "shell/World.h"
#include "sound/Music.h"
#include "sound/SoundBank.h"

namespace {

// Keeps the compiler from dropping an allocation whose result goes unused.
void *volatile escape;

// A count of nothing would pass every frame: both ways into the heap must show.
TEST(AllocationCounter, SeesNewAndMallocButNotTheStandIn) {
    allocations::start();
    escape = new int(7);
    delete static_cast<int *>(escape);
    escape = std::malloc(40);
    std::free(escape);
    allocations::stop();
    ASSERT_EQ(allocations::count(), 2);
    EXPECT_EQ(allocations::size(0), sizeof(int));
    EXPECT_EQ(allocations::size(1), 40u);

    fake::reset();
    allocations::start();
    playEffect(nullptr);  // records a call with a vector of arguments
    allocations::stop();
    EXPECT_EQ(allocations::count(), 0);
    EXPECT_EQ(fake::calls().size(), 1u);
    fake::reset();
}

int effectsPlayed(const char *file) {
    int n = 0;
    for (const fake::Call &c : fake::calls())
        if (c.name == "Mix_PlayChannelTimed" && c.text == file) ++n;
    return n;
}

struct FrameCount {
    int frame;
    int shells = 0, explosions = 0;  // allocations of those sizes
    std::vector<std::size_t> others;
};

// Played as it is, or recorded (the parameter).
class FrameAllocations : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        fake::reset();
        world = World();
        loadSoundBank();  // so that a played chunk reads as its file name
        GameSetup setup;
        setup.seed = kReplaySeed;
        if (GetParam()) setup.recordPath = recordingPath.c_str();
        game = std::make_unique<StandInGame>(setup);
        if (GetParam()) {
            ASSERT_TRUE(game->recording.isOpen());
        }
        fake::clearCalls();
    }
    void TearDown() override {
        game.reset();
        if (GetParam()) std::remove(recordingPath.c_str());
        freeWorld();
        world = World();
        fake::reset();
    }
    const std::string recordingPath =
        ::testing::TempDir() + "vorlakin_allocations_" + std::to_string(getpid()) + ".vkr";
    std::unique_ptr<StandInGame> game;
};

TEST_P(FrameAllocations, SteadyPlayAllocatesOnlyShellsAndExplosions) {
    constexpr int scriptLength = sizeof kReplayScript / sizeof kReplayScript[0];
    GameWatcher watcher;
    std::vector<FrameCount> wrong;
    size_t next = 0;
    int frame = 0, fires = 0, strikes = 0, shells = 0, explosions = 0, others = 0;
    for (bool on = true; on && frame <= kReplayLastFrame + 100; ++frame) {
        watcher.beforeFrame();
        FrameCount seen;
        seen.frame = frame;

        // The events come while the frame runs; the whole step is counted:
        // the frame, the drain with its recording, the music rotation.
        pushScriptedEvents(kReplayScript, scriptLength, next, frame, fake::pushEventWithPointer);
        allocations::start();
        on = game->step();
        allocations::stop();
        const int inStep = allocations::count();
        std::vector<std::size_t> sizes;
        for (int i = 0; i < inStep && i < allocations::kSizesKept; ++i) sizes.push_back(allocations::size(i));

        for (std::size_t size : sizes) {
            if (size == sizeof(Shell))
                ++seen.shells;
            else if (size == sizeof(Explosion))
                ++seen.explosions;
            else
                seen.others.push_back(size);
        }
        const int firedNow = effectsPlayed("Fire.wav");
        const int struckNow = effectsPlayed("Imploze.wav");
        fires += firedNow;
        strikes += struckNow;
        shells += seen.shells;
        explosions += seen.explosions;
        others += inStep - seen.shells - seen.explosions;
        if (seen.shells != firedNow || seen.explosions != struckNow || !seen.others.empty() ||
            inStep != int(sizes.size()))
            wrong.push_back(seen);

        watcher.afterFrame(frame);
        fake::clearCalls();
    }

    // The figure the performance notes quote.
    std::printf("frame allocations: %d frames, %d shots, %d strikes; %d Shell, %d Explosion, %d other allocations\n",
                frame, fires, strikes, shells, explosions, others);

    // The game went through what steady play holds.
    EXPECT_GE(frame, 1000);
    EXPECT_TRUE(world.quitRequested);
    EXPECT_GE(fires, 4);
    EXPECT_EQ(strikes, watcher.strikes);
    EXPECT_GT(watcher.strikes, 0);
    EXPECT_GT(watcher.treeBounces, 0);
    EXPECT_GT(watcher.splashes, 0);

    std::string report;
    for (const FrameCount &f : wrong) {
        report += "frame " + std::to_string(f.frame) + ": " + std::to_string(f.shells) + " shell(s), " +
                  std::to_string(f.explosions) + " explosion(s), other sizes:";
        for (std::size_t size : f.others) report += " " + std::to_string(size);
        report += "\n";
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << frame << " frames allocated more than a shot needs:\n"
                               << report;
}

INSTANTIATE_TEST_SUITE_P(Play, FrameAllocations, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "Recorded" : "Unrecorded");
                         });

}  // namespace
