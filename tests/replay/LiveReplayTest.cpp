// A game played live on the recording stand-in and recorded, then played
// back from its file: the world and the view agree after every frame, not
// only where the file holds a checkpoint; and verifying the file agrees
// with the live game's final line.

#include "FakePlatform.h"
#include "ReplayFiles.h"
#include "ReplayScript.h"
#include "ScriptedGame.h"
#include "app/ReplayRun.h"
#include "shell/World.h"

namespace {

// Seed 6's first two turns with the input a drain can hold: several reads
// at other distances, a key pressed and released in one drain, a drain too
// long for one input, a quit in mid-drain with events after it.
ScriptedGame trickyGame(bool recentringEvents) {
    std::vector<ScriptedEvent> events;
    for (const ScriptedEvent &e : kReplayScript)
        if (e.frame < 470) events.push_back(e);
    // Frame 30: three reads, three distances; frame 31: Left down and up at once.
    events.insert(events.begin() + 1, {pointerAt(30, 520), pointerAt(30, 481), keyAt(30, SDL_KEYDOWN, SDLK_SPACE, 505),
                                       keyAt(31, SDL_KEYDOWN, SDLK_LEFT, 498, SDL_BUTTON_RMASK),
                                       keyAt(31, SDL_KEYUP, SDLK_LEFT, 498, SDL_BUTTON_RMASK),
                                       pointerAt(40, 500, SDL_BUTTON_LMASK), pointerAt(52, 500, 0)});
    // Frame 200, while the shell flies: more distinct reads than one input holds.
    std::vector<ScriptedEvent> longDrain;
    for (int i = 0; i < 3 * kMaxMouseRuns; ++i) longDrain.push_back(pointerAt(200, 500 + (i % 7) * 3 - 9, i % 2));
    longDrain.push_back(pointerAt(200, 500, 0));
    for (auto it = events.begin();; ++it) {
        if (it == events.end() || it->frame > 200) {
            events.insert(it, longDrain.begin(), longDrain.end());
            break;
        }
    }
    // Frame 480: Escape with more events behind it in the same drain.
    events.push_back(pointerAt(480, 512));
    events.push_back(keyAt(480, SDL_KEYDOWN, SDLK_ESCAPE, 512));
    events.push_back(keyAt(480, SDL_KEYDOWN, SDLK_RETURN, 490));
    events.push_back(pointerAt(480, 530, SDL_BUTTON_RMASK));
    return ScriptedGame{"tricky", kReplaySeed, events, recentringEvents};
}

class LiveReplayTest : public ::testing::TestWithParam<bool> {};

TEST_P(LiveReplayTest, PlaysBackAsItWasPlayedFrameByFrame) {
    const std::string path = scratchPath("live");
    const GameTrace live = playScriptedGame(trickyGame(GetParam()), path.c_str(), 2000);
    ASSERT_EQ(live.frames(), 481);  // the quit in frame 480's drain ends it
    const GameTrace replayed = replayTrace(path.c_str());
    ASSERT_EQ(replayed.frames(), live.frames());
    for (int f = 0; f < live.frames(); ++f) {
        ASSERT_EQ(replayed.world[f], live.world[f]) << "world after frame " << f;
        ASSERT_EQ(replayed.view[f], live.view[f]) << "view after frame " << f;
    }

    fake::reset();
    fake::config().recordCalls = false;
    world = World();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(verifyReplay(path.c_str()), 0);
    char line[64];
    std::snprintf(line, sizeof line, "frames %d hash %016llx\n", live.frames(), (unsigned long long)live.world.back());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), line);
    world = World();
    std::remove(path.c_str());
}

// With a recentring event after every frame, as in a real window; and with
// none, so that most drains are empty.
INSTANTIATE_TEST_SUITE_P(Drains, LiveReplayTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "EveryFrameReadsTheMouse" : "MostDrainsAreEmpty");
                         });

// Checking a replay opens no window and no sound device, and waits for nothing.
TEST(VerifyTest, NeedsNoWindowNoSoundAndNoTime) {
    const std::string path = scratchPath("quiet");
    playScriptedGame(ScriptedGame{"quiet", 9, {keyAt(3, SDL_KEYDOWN, SDLK_ESCAPE)}, true}, path.c_str(), 100);
    fake::reset();
    world = World();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(verifyReplay(path.c_str()), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout().compare(0, 9, "frames 4 "), 0);  // it did play: four steps
    for (const char *name : {"SDL_Init", "Mix_OpenAudio", "SDL_SetVideoMode", "SDL_GL_SwapBuffers", "SDL_WarpMouse",
                             "SDL_Delay", "SDL_PollEvent", "SDL_GetMouseState", "Mix_LoadMUS", "Mix_LoadWAV_RW"})
        EXPECT_TRUE(fake::callsNamed(name).empty()) << name;
    EXPECT_TRUE(fake::callsStartingWith("gl").empty());  // its steps draw nothing at all
    fake::reset();
    world = World();
    std::remove(path.c_str());
}

}  // namespace
