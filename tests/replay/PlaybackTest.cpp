// Watching a replay in the window: speed N shows one picture every N steps
// with the game's own rest after it, the pointer is left alone, the caption
// says it is a replay, and the viewer's Escape or window close stops it.

#include "FakePlatform.h"
#include "ReplayFiles.h"
#include "ScriptedGame.h"
#include "app/Display.h"
#include "app/ReplayRun.h"
#include "shell/World.h"

namespace {

class PlaybackTest : public ::testing::Test {
protected:
    static constexpr int kLastStep = 40;  // the recorded Escape: 41 frames

    void SetUp() override {
        playScriptedGame(
            ScriptedGame{"watched", 4, {pointerAt(1, 520), keyAt(kLastStep, SDL_KEYDOWN, SDLK_ESCAPE)}, true},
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
    size_t pictures;  // one each `speed` steps; a batch the game ends in shows none
};

class PlaybackSpeedTest : public PlaybackTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(PlaybackSpeedTest, ShowsOnePictureEveryNStepsAndRestsOnceAPicture) {
    EXPECT_EQ(play(GetParam().speed), 0);
    EXPECT_EQ(out.compare(0, 10, "frames 41 "), 0) << out;
    EXPECT_EQ(fake::callsNamed("SDL_GL_SwapBuffers").size(), GetParam().pictures);
    EXPECT_EQ(fake::callsNamed("glClear").size(), GetParam().pictures);  // the other steps are never drawn
    EXPECT_TRUE(fake::callsNamed("SDL_WarpMouse").empty());
    EXPECT_EQ(fake::describeAll(fake::callsNamed("SDL_Delay")),
              std::vector<std::string>(GetParam().pictures, "SDL_Delay(8)"));
    EXPECT_FALSE(fake::callsNamed("Mix_CloseAudio").empty());  // shut down as a game is
}

INSTANTIATE_TEST_SUITE_P(Speeds, PlaybackSpeedTest,
                         ::testing::Values(SpeedCase{1, 41}, SpeedCase{2, 20}, SpeedCase{3, 13}, SpeedCase{8, 5},
                                           SpeedCase{16, 2}),
                         [](const ::testing::TestParamInfo<SpeedCase> &info) {
                             return "Speed" + std::to_string(info.param.speed);
                         });

// A file of format 4 names who played; the caption names them as it does.
TEST_F(PlaybackTest, TheCaptionSaysReplayAndWhoPlays) {
    EXPECT_EQ(play(1), 0);
    const auto captions = fake::describeAll(fake::callsNamed("SDL_WM_SetCaption"));
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.back(), "SDL_WM_SetCaption(\"Vorlakin replay - world 4 - unit 1 (person)\", 0)");
}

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
