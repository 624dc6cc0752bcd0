// The kept replays keep verifying, and each still shows what it was kept
// for. A failure here after a change to the game means the change altered
// play: if that was meant, remake them (make_kept_games, KeptGames.h).

#include "FakePlatform.h"
#include "KeptGames.h"
#include "ReplayFiles.h"
#include "replay/ReplayReader.h"
#include "app/ReplayRun.h"
#include "shell/World.h"

namespace {

std::string keptPath(const char *name) { return std::string(KEPT_GAMES_DIR) + "/" + name + ".vkr"; }

class KeptGameTest : public ::testing::TestWithParam<const char *> {};

TEST_P(KeptGameTest, Verifies) {
    fake::reset();
    fake::config().recordCalls = false;  // a whole game's calls would fill the memory
    world = World();
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = verifyReplay(keptPath(GetParam()).c_str());
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << err;
    EXPECT_EQ(out.compare(0, 7, "frames "), 0) << out;
    world = World();
    fake::reset();
}

INSTANTIATE_TEST_SUITE_P(Games, KeptGameTest, ::testing::Values("tree_shot", "rock_kill", "whole_game"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

TEST(KeptGamesTest, TheTreeShotBouncesOffATreeAndTheViewerQuits) {
    GameWatcher watcher;
    const GameTrace trace = replayTrace(keptPath("tree_shot").c_str(), &watcher);
    EXPECT_GT(watcher.treeBounces, 0);
    EXPECT_EQ(watcher.strikes, 0);
    EXPECT_FALSE(watcher.gameOver);  // quit by the player, not ended by the game
    EXPECT_EQ(trace.frames(), 231);
}

TEST(KeptGamesTest, TheRockBlastKillsAnotherUnitAndTheTurnPasses) {
    GameWatcher watcher;
    replayTrace(keptPath("rock_kill").c_str(), &watcher);
    EXPECT_EQ(watcher.strikes, 1);
    EXPECT_EQ(watcher.killsOfOthers, 1);
    EXPECT_EQ(watcher.selfKills, 0);
    EXPECT_EQ(watcher.turns, 1);
}

// The whole game is the headless replay's, camera play aside: its
// checkpoints are that replay's golden hashes, and it ends where that does.
TEST(KeptGamesTest, TheWholeGameHoldsTheHeadlessReplaysHashes) {
    ReplayReader reader;
    ASSERT_TRUE(reader.openFile(keptPath("whole_game").c_str()));
    ReplayHeader header;
    ASSERT_TRUE(reader.readHeader(header));
    EXPECT_EQ(header.seed, kReplaySeed);
    std::vector<Checkpoint> held;
    ReplayRecord r;
    while (reader.next(r))
        if (r.kind != ReplayRecordKind::Input) held.push_back(Checkpoint{r.frame, r.worldHash});
    EXPECT_EQ(reader.state(), ReplayReadState::Finished);
    // The golden list starts with frame 1, before any turn passed: no checkpoint of the file's.
    std::vector<Checkpoint> golden(std::begin(kReplayCheckpoints) + 1, std::end(kReplayCheckpoints));
    ASSERT_EQ(held.size(), golden.size());
    for (size_t i = 0; i < held.size(); ++i) {
        EXPECT_EQ(held[i].frame, golden[i].frame);
        EXPECT_EQ(held[i].hash, golden[i].hash) << "frame " << held[i].frame;
    }

    GameWatcher watcher;
    replayTrace(keptPath("whole_game").c_str(), &watcher);
    EXPECT_TRUE(watcher.gameOver);
}

}  // namespace
