// Recordings of every format the game has written, made by the real game in
// a window (not by make_kept_games), keep verifying to the very line the
// recording game printed at its end:
//   computer_game  format 2, the version before the one step: the computer
//                  against itself, world 3, to its end (--computer all)
//   guided_match   format 2, the same version: a guided round of world 3 by
//                  the computer, answered with Return (--rounds 1)
//   paused_guided  format 3: a guided shot of world 77, paused twice, the
//                  second pause left with Escape
// Format 1 is the kept scripted games' (KeptGamesTest).

#include <gtest/gtest.h>

#include <string>

#include "FakePlatform.h"
#include "app/ReplayRun.h"
#include "replay/ReplayReader.h"
#include "shell/World.h"

namespace {

struct KeptRecording {
    const char *name;
    int format;
    bool guided;
    const char *printed;  // what the recording game printed at its end
};

const KeptRecording kRecordings[] = {
    {"computer_game", 2, false, "frames 1581 hash 7e6b4997fd447f1b\n"},
    {"guided_match", 2, true, "frames 1668 hash b61c31f8ef3bcbc5\n"},
    {"paused_guided", 3, true, "frames 776 hash 9b9458fdc28070f0\n"},
};

TEST(KeptFormatsTest, EveryFormatWrittenVerifiesAsItWasPlayed) {
    for (const KeptRecording &kept : kRecordings) {
        const std::string path = std::string(KEPT_GAMES_DIR) + "/" + kept.name + ".vkr";
        ReplayReader reader;
        ReplayHeader header;
        ASSERT_TRUE(reader.openFile(path.c_str()) && reader.readHeader(header)) << kept.name << ": " << reader.error();
        EXPECT_EQ(header.formatVersion, kept.format) << kept.name;
        EXPECT_EQ(header.guided, kept.guided) << kept.name;

        fake::reset();
        fake::config().recordCalls = false;  // a whole game's calls would fill the memory
        world = World();
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int status = verifyReplay(path.c_str());
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << kept.name;
        EXPECT_EQ(status, kReplayMatches) << kept.name;
        EXPECT_EQ(out, kept.printed) << kept.name;
        world = World();
        fake::reset();
    }
}

}  // namespace
