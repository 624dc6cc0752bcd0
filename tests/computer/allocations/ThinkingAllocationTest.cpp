// The computer allocates only when a turn begins (its scratch copy of the
// world, its lists of shots): a frame that thinks or plays keys allocates
// nothing, over whole games on the recording stand-in.

#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "FakePlatform.h"
#include "combat/Team.h"
#include "computer/ComputerPlayer.h"
#include "shell/Frame.h"
#include "shell/Random.h"
#include "shell/World.h"

namespace {

class ThinkingAllocationTest : public ::testing::TestWithParam<Level> {};

TEST_P(ThinkingAllocationTest, FramesAfterATurnBeginsAllocateNothing) {
    fake::reset();
    fake::config().recordCalls = false;
    world = World();
    seedRandom(gameRandom, 5);
    generateWorld();
    ComputerPlayer player(0xF, GetParam(), 5);

    int thinkingFrames = 0, turns = 0;
    for (int frame = 0; frame < 100000 && !world.quitRequested; ++frame) {
        const int begun = player.turnsPlanned();
        const bool thinking = player.thinking();
        allocations::start();
        const HeldKeys keys = player.nextFrame();
        allocations::stop();
        if (player.turnsPlanned() != begun) {
            ++turns;
        } else {
            ASSERT_EQ(allocations::count(), 0) << "frame " << frame << ", " << allocations::size(0) << " bytes";
            thinkingFrames += thinking;
        }
        world.leftHeld = keys.left;
        world.rightHeld = keys.right;
        world.fireHeld = keys.fire;
        runFrame();
    }
    EXPECT_TRUE(world.quitRequested);
    EXPECT_GT(turns, 1);
    EXPECT_GT(thinkingFrames, turns);  // the turns did take frames of thinking
    freeWorld();
    world = World();
}

INSTANTIATE_TEST_SUITE_P(Levels, ThinkingAllocationTest, ::testing::Values(Level::Easy, Level::Hard),
                         [](const ::testing::TestParamInfo<Level> &info) { return std::string(levelName(info.param)); });

}  // namespace
