// Watching a replay in the window: the frames shown at the pace asked for,
// the pointer left alone, and the viewer's Escape or window close stopping it.

#include "FakePlatform.h"
#include "ReplayFiles.h"
#include "ScriptedGame.h"
#include "app/Display.h"
#include "app/ReplayRun.h"
#include "shell/World.h"

namespace {

class PlaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        playScriptedGame(ScriptedGame{"watched", 4, {pointerAt(1, 520), keyAt(6, SDL_KEYDOWN, SDLK_ESCAPE)}, true},
                         path.c_str(), 100);
        fake::reset();
        world = World();
    }
    void TearDown() override {
        std::remove(path.c_str());
        world = World();
        fake::reset();
    }
    int play(int speed) {
        OpenedReplay replay;
        EXPECT_TRUE(openReplay(replay, path.c_str()));
        ::testing::internal::CaptureStdout();
        const int status = watchReplay(replay, speed, Display());
        out = ::testing::internal::GetCapturedStdout();
        return status;
    }
    const std::string path = scratchPath("watched");
    std::string out;
};

struct SpeedCase {
    int speed;
    int restMs;  // 0: no rest at all
};

class PlaybackSpeedTest : public PlaybackTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(PlaybackSpeedTest, ShowsEveryFrameAndRestsLessAtHigherSpeeds) {
    EXPECT_EQ(play(GetParam().speed), 0);
    EXPECT_EQ(out.compare(0, 9, "frames 7 "), 0) << out;
    EXPECT_EQ(fake::callsNamed("SDL_GL_SwapBuffers").size(), 7u);
    EXPECT_TRUE(fake::callsNamed("SDL_WarpMouse").empty());
    const auto rests = fake::describeAll(fake::callsNamed("SDL_Delay"));
    if (GetParam().restMs == 0) {
        EXPECT_TRUE(rests.empty());
    } else {
        EXPECT_EQ(rests, std::vector<std::string>(7, "SDL_Delay(" + std::to_string(GetParam().restMs) + ")"));
    }
    EXPECT_FALSE(fake::callsNamed("Mix_CloseAudio").empty());  // shut down as a game is
}

INSTANTIATE_TEST_SUITE_P(Speeds, PlaybackSpeedTest,
                         ::testing::Values(SpeedCase{1, 8}, SpeedCase{2, 4}, SpeedCase{3, 2}, SpeedCase{8, 1},
                                           SpeedCase{9, 0}, SpeedCase{16, 0}),
                         [](const ::testing::TestParamInfo<SpeedCase> &info) {
                             return "Speed" + std::to_string(info.param.speed);
                         });

TEST_F(PlaybackTest, TheViewersEscapeStopsItAndTheGamesKeysDoNothing) {
    fake::pushKey(SDL_KEYDOWN, SDLK_RETURN);
    fake::pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_EQ(play(1), 0);
    EXPECT_EQ(out.compare(0, 9, "frames 1 "), 0) << out;
    EXPECT_EQ(world.fireHeld, 0);
    EXPECT_TRUE(fake::callsNamed("SDL_GetMouseState").empty());
}

TEST_F(PlaybackTest, ClosingTheWindowStopsIt) {
    SDL_Event close = {};
    close.type = SDL_QUIT;
    fake::pushEvent(close);
    EXPECT_EQ(play(1), 0);
    EXPECT_EQ(out.compare(0, 9, "frames 1 "), 0) << out;
}

TEST_F(PlaybackTest, AFileThatIsNoReplayOpensNothing) {
    ::testing::internal::CaptureStderr();
    OpenedReplay replay;
    EXPECT_FALSE(openReplay(replay, scratchPath("not_there").c_str()));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot open it"), std::string::npos);
    EXPECT_TRUE(fake::calls().empty());
}

}  // namespace
