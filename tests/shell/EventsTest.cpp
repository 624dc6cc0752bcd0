/*
 * Feeds queued SDL events to drainEvents through the fake SDL and checks what it leaves in world:
 * the held-key flags, the quit flag, the mouse buttons and the camera target. A test queues its
 * events and sets the fake pointer first, then drains once and reads world and the recorded calls.
 * The pointer comes from SDL_GetMouseState, read once per event, so its distance from the centre
 * at 500 counts again for each event in the queue. The last test goes on to runFrame, which acts
 * on the drained flags.
 */
#include "ShellFixture.h"
#include "shell/Events.h"
#include "shell/Frame.h"

namespace {

using EventsTest = ShellTest;

SDL_Event eventOfType(Uint8 type) {
    SDL_Event e = {};
    e.type = type;
    return e;
}

TEST_F(EventsTest, EveryEventReadsTheMouseAndTurnsTheTarget) {
    fake::config().mouseX = 510;
    fake::config().mouseButtons = SDL_BUTTON_RMASK;
    fake::pushKey(SDL_KEYDOWN, SDLK_a);
    fake::pushEvent(eventOfType(SDL_MOUSEMOTION));
    fake::pushKey(SDL_KEYUP, SDLK_ESCAPE);
    drainEvents();
    EXPECT_EQ(fake::callsNamed("SDL_GetMouseState").size(), 3u);
    EXPECT_EQ(fake::callsNamed("SDL_PollEvent").size(), 4u);  // the last finds the queue empty
    // 10 pixels x (zoom 0 + 4) x 0.03, three times.
    float expected = 0;
    // Summed one event at a time because the comparison is exact: each step rounds to float, 1.2
    // per event and about 3.6 in the end, and a single product could differ in the last bit.
    for (int i = 0; i < 3; ++i) expected = expected + 10.0 * 4.0 * double(0.03f);
    EXPECT_EQ(world.cameraTarget, expected);
    EXPECT_EQ(world.mouseButtons, SDL_BUTTON_RMASK);
    EXPECT_EQ(world.quitRequested, 0);  // releasing Escape does nothing
}

TEST_F(EventsTest, AnEmptyQueueReadsNoMouseState) {
    world.mouseButtons = SDL_BUTTON_LMASK;
    // Would turn the target by 400 x 4 x 0.03 = 48 if the mouse were read.
    fake::config().mouseX = 900;
    drainEvents();
    EXPECT_TRUE(fake::callsNamed("SDL_GetMouseState").empty());
    EXPECT_EQ(world.mouseButtons, SDL_BUTTON_LMASK);
    EXPECT_EQ(world.cameraTarget, 0);
}

TEST_F(EventsTest, ThePointerAtTheCentreLeavesTheTargetAlone) {
    world.cameraTarget = 12.5f;
    fake::pushEvent(eventOfType(SDL_MOUSEMOTION));
    drainEvents();
    EXPECT_EQ(world.cameraTarget, 12.5f);
}

// Ten pixels left of the centre: -10 x (1.5 + 4) x 0.03 = -1.65, against -1.2 at zoom 0.
TEST_F(EventsTest, ZoomSpeedsUpTheMouseTurn) {
    world.cameraZoom = 1.5f;
    fake::config().mouseX = 490;
    fake::pushEvent(eventOfType(SDL_MOUSEMOTION));
    drainEvents();
    EXPECT_EQ(world.cameraTarget, float(-10.0 * (1.5 + 4) * double(0.03f)));
}

// Keys to queue, in order, and the flags expected after one drain of the whole sequence.
struct KeyCase {
    const char *name;
    std::vector<std::pair<Uint8, SDLKey>> keys;
    int left, right, fire, quit;
};

class KeyTest : public ShellTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, KeysSetAndClearTheirFlags) {
    for (auto &k : GetParam().keys) fake::pushKey(k.first, k.second);
    drainEvents();
    EXPECT_EQ(world.leftHeld, GetParam().left);
    EXPECT_EQ(world.rightHeld, GetParam().right);
    EXPECT_EQ(world.fireHeld, GetParam().fire);
    EXPECT_EQ(world.quitRequested, GetParam().quit);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, KeyTest,
    ::testing::Values(
        KeyCase{"LeftDown", {{SDL_KEYDOWN, SDLK_LEFT}}, 1, 0, 0, 0},
        KeyCase{"BothArrows", {{SDL_KEYDOWN, SDLK_LEFT}, {SDL_KEYDOWN, SDLK_RIGHT}}, 1, 1, 0, 0},
        KeyCase{"RightDownUp", {{SDL_KEYDOWN, SDLK_RIGHT}, {SDL_KEYUP, SDLK_RIGHT}}, 0, 0, 0, 0},
        KeyCase{"ReturnDown", {{SDL_KEYDOWN, SDLK_RETURN}}, 0, 0, 1, 0},
        KeyCase{"ReturnDownUp", {{SDL_KEYDOWN, SDLK_RETURN}, {SDL_KEYUP, SDLK_RETURN}}, 0, 0, 0, 0},
        KeyCase{"OtherKeys", {{SDL_KEYDOWN, SDLK_SPACE}, {SDL_KEYDOWN, SDLK_UP}}, 0, 0, 0, 0},
        KeyCase{"EscapeDown", {{SDL_KEYDOWN, SDLK_ESCAPE}}, 0, 0, 0, 1},
        KeyCase{"EscapeThenLeft", {{SDL_KEYDOWN, SDLK_ESCAPE}, {SDL_KEYDOWN, SDLK_LEFT}}, 1, 0, 0, 1}),
    [](const ::testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

TEST_F(EventsTest, QuitAndEscapeStillDrainTheWholeQueue) {
    fake::pushEvent(eventOfType(SDL_QUIT));
    fake::pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    fake::pushKey(SDL_KEYDOWN, SDLK_RETURN);
    drainEvents();
    // Two requests to quit still give 1: the flag is set, not counted.
    EXPECT_EQ(world.quitRequested, 1);
    EXPECT_EQ(fake::pendingEvents(), 0u);
    EXPECT_EQ(fake::callsNamed("SDL_GetMouseState").size(), 3u);
    EXPECT_EQ(world.fireHeld, 1);
}

TEST_F(EventsTest, ReturnPressedAndReleasedBetweenFramesFiresNothing) {
    fake::pushKey(SDL_KEYDOWN, SDLK_RETURN);
    fake::pushKey(SDL_KEYUP, SDLK_RETURN);
    // One drain takes both events, so fireHeld is 0 again before the frame looks at it: no charge
    // builds and there is nothing to release.
    drainEvents();
    runFrame();
    EXPECT_EQ(world.shotPower, 0);
    EXPECT_EQ(world.team->shotInFlight, 0);
    EXPECT_TRUE(fake::callsNamed("Mix_PlayChannelTimed").empty());
}

}  // namespace
