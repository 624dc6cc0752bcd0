#include <GL/gl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ExtrasFixture.h"
#include "StandInGame.h"
#include "app/PlatformStart.h"
#include "app/ReplayRun.h"
#include "replay/WorldHash.h"

namespace {

SDL_Event keyDown(SDLKey key, SDLMod mod = KMOD_NONE) {
    SDL_Event e = fake::keyEvent(SDL_KEYDOWN, key);
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event ofType(Uint8 type) {
    SDL_Event e = {};
    e.type = type;
    return e;
}

SDL_Event resized(int width, int height) {
    SDL_Event e = ofType(SDL_VIDEORESIZE);
    e.resize.w = width;
    e.resize.h = height;
    return e;
}

// The calls of the step's drain and after it: everything from the first poll on.
std::vector<std::string> callsFromTheDrain() {
    std::vector<std::string> out;
    bool drain = false;
    for (const auto &call : fake::calls()) {
        drain = drain || call.name == "SDL_PollEvent";
        if (drain && call.name != "SDL_PollEvent") out.push_back(fake::describe(call));
    }
    return out;
}

// A game of a fixed world in an 800x600 window, played through the game's own
// step on the stand-in; the platform started with options, so P pauses.
class PauseTest : public ::testing::Test {
protected:
    static constexpr uint64_t kSeed = 7;

    void SetUp() override {
        fake::reset();
        world = World();
        display = Display();
        unsetenv("SDL_VIDEODRIVER");
        ASSERT_TRUE(startPlatform(options(), display));
        fake::config().recordCalls = false;
    }
    void TearDown() override {
        game.reset();
        freeWorld();
        world = World();
    }

    Options options() const {
        Options o;
        o.classic = false;
        o.window = true;
        o.width = 800;
        o.height = 600;
        o.sound = sound;
        return o;
    }
    // A new game in the same window; the last one's world freed.
    void start(bool withOptions = true, const char *recordPath = nullptr, bool guided = false) {
        if (game) {
            game.reset();
            freeWorld();
        }
        freshWorld();
        GameSetup setup;
        setup.sound = sound;
        setup.display = &display;
        setup.seed = kSeed;
        setup.options = withOptions;
        setup.recordPath = recordPath;
        setup.guided = guided;
        game = std::make_unique<StandInGame>(setup);
    }
    // The World as at a start, the platform's part of it kept.
    static void freshWorld() {
        SDL_Surface *screen = world.screen;
        const SoundBank sounds = world.sounds;
        world = World();
        world.screen = screen;
        world.sounds = sounds;
    }
    // One step with the stand-in's log on, from an empty log.
    bool loggedStep() {
        fake::config().recordCalls = true;
        fake::clearCalls();
        const bool on = game->step();
        fake::config().recordCalls = false;
        return on;
    }
    void press(SDLKey key) { fake::pushEvent(keyDown(key)); }

    bool sound = true;
    Display display;
    std::unique_ptr<StandInGame> game;
};

TEST_F(PauseTest, InTheClassicStartPauseAndAltEnterAreKeysLikeAnyOther) {
    start(false);
    press(SDLK_p);
    press(SDLK_PAUSE);
    fake::pushEvent(keyDown(SDLK_RETURN, KMOD_LALT));
    fake::pushEvent(resized(640, 480));
    loggedStep();
    EXPECT_FALSE(game->session.paused);
    EXPECT_EQ(world.fireHeld, 1);  // Return, whatever else is held
    EXPECT_EQ(fake::callsNamed("SDL_GetMouseState").size(), 4u);  // every event reached the game
    EXPECT_TRUE(fake::callsNamed("SDL_SetVideoMode").empty());
    EXPECT_TRUE(fake::callsNamed("Mix_Pause").empty());
}

TEST_F(PauseTest, PausingStopsTheSoundKeepsThePictureAndGivesBackThePointer) {
    for (SDLKey key : {SDLK_p, SDLK_PAUSE}) {
        start();
        press(key);
        loggedStep();
        EXPECT_TRUE(game->session.paused);
        // Taken at the end of the step that read the key, after its frame and drain.
        EXPECT_EQ(callsFromTheDrain(),
                  (std::vector<std::string>{"Mix_Pause(-1)", "Mix_PauseMusic()", "glPixelStorei(3333, 1)",
                                            "glReadPixels(25, 0, 750, 600, 6407, 5121)", "SDL_ShowCursor(1)"}));
    }
}

// The world stands still while paused, whatever comes; the keys held on
// resuming are the real ones, from the first drain after; the mouse moved
// while paused turns nothing.
TEST_F(PauseTest, NothingOfTheWorldMovesWhilePausedAndTheKeysAreTheRealOnesAfter) {
    for (bool guided : {false, true}) {
        start(true, nullptr, guided);
        press(SDLK_LEFT);  // held when the pause begins, released during it
        for (int i = 0; i < 30; ++i) game->step();
        press(SDLK_p);
        game->step();
        ASSERT_TRUE(game->session.paused);
        const uint64_t hash = hashWorld(), view = hashView();

        fake::pushEventWithPointer(fake::keyEvent(SDL_KEYUP, SDLK_LEFT), 500, 300, 0);
        fake::pushEventWithPointer(ofType(SDL_MOUSEMOTION), 900, 300, SDL_BUTTON_RMASK);  // would turn and zoom
        fake::pushEventWithPointer(ofType(SDL_ACTIVEEVENT), 900, 300, SDL_BUTTON_RMASK);
        for (int i = 0; i < 200; ++i) {
            fake::config().recordCalls = true;
            fake::clearCalls();
            ASSERT_TRUE(game->step());
            EXPECT_TRUE(fake::callsNamed("glClear").empty()) << "a frame ran while paused";
            EXPECT_TRUE(fake::callsNamed("SDL_GL_SwapBuffers").empty());
            ASSERT_EQ(hashWorld(), hash) << "paused step " << i;
            ASSERT_EQ(hashView(), view) << "paused step " << i;
            if (i == 0) {
                fake::pushEventWithPointer(keyDown(SDLK_RIGHT), 900, 300, SDL_BUTTON_RMASK);
                fake::pushEventWithPointer(keyDown(SDLK_RETURN), 900, 300, SDL_BUTTON_RMASK);
            }
        }
        fake::config().recordCalls = false;

        // P again: the pointer hidden and back at the window's middle, the
        // sound on; the next step's frame runs, and its drain takes the keys
        // held now, which the frame after charges with.
        fake::pushEventWithPointer(keyDown(SDLK_p), 400, 300, 0);
        loggedStep();
        EXPECT_FALSE(game->session.paused);
        EXPECT_EQ(callsFromTheDrain(), (std::vector<std::string>{"SDL_ShowCursor(0)", "SDL_WarpMouse(400, 300)",
                                                                 "Mix_Resume(-1)", "Mix_ResumeMusic()"}));
        EXPECT_EQ(hashWorld(), hash);
        game->step();
        EXPECT_EQ(world.leftHeld, 0);
        EXPECT_EQ(world.rightHeld, 1);
        EXPECT_EQ(world.fireHeld, 1);
        EXPECT_EQ(world.shotPower, 0.0f);
        game->step();
        EXPECT_EQ(world.shotPower, 0.001f);  // Return charged in the first frame that saw it held
    }
}

SDL_Event focus(bool gained) {
    SDL_Event e = ofType(SDL_ACTIVEEVENT);
    e.active.gain = gained ? 1 : 0;
    e.active.state = SDL_APPINPUTFOCUS;
    return e;
}

// A window that lost the keyboard leaves the pointer to the desktop: shown,
// never put back, its moves and buttons over the window turning nothing; a
// pause that ends meanwhile keeps it so. Back in focus, the game takes it
// again from the centre.
TEST_F(PauseTest, ThePointerIsFreeWhileTheWindowHasNoFocus) {
    for (bool pausedMeanwhile : {false, true}) {
        start();
        for (int i = 0; i < 5; ++i) game->step();
        fake::pushEventWithPointer(focus(false), 790, 10, 0);
        loggedStep();
        EXPECT_EQ(callsFromTheDrain(), std::vector<std::string>{"SDL_ShowCursor(1)"});
        const uint64_t view = hashView();
        for (int i = 0; i < 20; ++i) {
            fake::pushEventWithPointer(ofType(SDL_MOUSEMOTION), 790 - i, 10, SDL_BUTTON_RMASK);
            if (pausedMeanwhile && (i == 5 || i == 10)) press(SDLK_p);
            loggedStep();
            EXPECT_TRUE(fake::callsNamed("SDL_WarpMouse").empty()) << "step " << i;
            for (const std::string &call : fake::describeAll(fake::callsNamed("SDL_ShowCursor")))
                EXPECT_EQ(call, "SDL_ShowCursor(1)") << "step " << i;
        }
        EXPECT_EQ(hashView(), view) << "the pointer's moves out of focus turned the view";
        EXPECT_FALSE(game->session.paused);

        fake::pushEventWithPointer(focus(true), 790, 10, 0);
        loggedStep();
        EXPECT_EQ(callsFromTheDrain(), (std::vector<std::string>{"SDL_ShowCursor(0)", "SDL_WarpMouse(400, 300)"}));
        EXPECT_EQ(hashView(), view);
        loggedStep();
        EXPECT_EQ(fake::describeAll(fake::callsNamed("SDL_WarpMouse")),
                  std::vector<std::string>{"SDL_WarpMouse(400, 300)"});
    }
}

TEST_F(PauseTest, EscapeOrClosingTheWindowWhilePausedEndsTheGame) {
    for (const SDL_Event &quit : {keyDown(SDLK_ESCAPE), ofType(SDL_QUIT)}) {
        for (bool guided : {false, true}) {
            start(true, nullptr, guided);
            press(SDLK_p);
            game->step();
            ASSERT_TRUE(game->session.paused);
            fake::pushEvent(quit);
            EXPECT_FALSE(game->step());
            EXPECT_TRUE(game->session.ended);
            EXPECT_FALSE(game->session.stopped);
        }
    }
}

// The recording holds the pause and the quit at their steps: checked, the
// replay pauses and ends where the game did, and matches.
TEST_F(PauseTest, AGamePausedAndQuitWhilePausedIsRecordedWholeAndVerifies) {
    for (bool guided : {false, true}) {
        const std::string path = ::testing::TempDir() + "paused" + (guided ? "-guided" : "") + ".vkr";
        start(true, path.c_str(), guided);
        press(SDLK_RIGHT);
        for (int i = 0; i < 40; ++i) game->step();
        press(SDLK_RETURN);
        for (int i = 0; i < 25; ++i) game->step();
        press(SDLK_p);  // paused while charging
        for (int i = 0; i < 50; ++i) game->step();
        press(SDLK_p);
        for (int i = 0; i < 60; ++i) game->step();
        fake::pushEvent(fake::keyEvent(SDL_KEYUP, SDLK_RETURN));  // fired
        for (int i = 0; i < 80; ++i) game->step();
        press(SDLK_p);
        for (int i = 0; i < 30; ++i) game->step();
        press(SDLK_ESCAPE);
        ASSERT_FALSE(game->step());
        const uint64_t hash = hashWorld();
        const int steps = game->session.step;
        ::testing::internal::CaptureStdout();
        game->closeRecording();
        ::testing::internal::GetCapturedStdout();
        game.reset();
        freeWorld();
        freshWorld();

        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int status = verifyReplay(path.c_str());
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(status, kReplayMatches);
        char expected[64];
        std::snprintf(expected, sizeof expected, "frames %d hash %016llx\n", steps, (unsigned long long)hash);
        EXPECT_EQ(out, expected);
        std::remove(path.c_str());
    }
}

TEST_F(PauseTest, ThePictureIsDrawnAgainFromItsCopyOnlyWhenTheWindowNeedsIt) {
    start();
    press(SDLK_p);
    game->step();
    fake::pushEvent(ofType(SDL_VIDEOEXPOSE));
    fake::pushEvent(keyDown(SDLK_RETURN, KMOD_RALT));  // to full screen, 1280x1024
    fake::pushEvent(keyDown(SDLK_RETURN, KMOD_LALT));  // and back to the 800x600 window
    fake::pushEvent(resized(1000, 500));
    loggedStep();
    const auto described = [](const char *name) { return fake::describeAll(fake::callsNamed(name)); };

    EXPECT_TRUE(fake::callsNamed("glBegin").empty());  // nothing of the scene
    EXPECT_EQ(described("glDrawPixels"), std::vector<std::string>(4, "glDrawPixels(750, 600, 6407, 5121)"));
    EXPECT_EQ(fake::callsNamed("SDL_GL_SwapBuffers").size(), 4u);
    EXPECT_EQ(described("SDL_SetVideoMode"),
              (std::vector<std::string>{videoMode(1280, 1024, kFullScreenFlags), videoMode(800, 600, kWindowFlags),
                                        videoMode(1000, 500, kWindowFlags)}));
    // Scaled to each viewport: the window's own, full screen's, the window's, the resized window's.
    EXPECT_EQ(described("glPixelZoom"),
              (std::vector<std::string>{"glPixelZoom(1, 1)", "glPixelZoom(1, 1)", "glPixelZoom(1.70666671, 1.70666671)",
                                        "glPixelZoom(1, 1)", "glPixelZoom(1, 1)", "glPixelZoom(1, 1)",
                                        "glPixelZoom(0.833333313, 0.833333313)", "glPixelZoom(1, 1)"}));
    // The matrices as the frame expects them: the modelview current, both restored.
    EXPECT_EQ(fake::callsNamed("glPushMatrix").size(), fake::callsNamed("glPopMatrix").size());
    EXPECT_EQ(world.fireHeld, 0);
}

TEST_F(PauseTest, AltEnterAndResizingWhilePlayingChargeNothing) {
    start();
    fake::pushEvent(keyDown(SDLK_RETURN, KMOD_LALT));
    loggedStep();
    EXPECT_EQ(world.fireHeld, 0);
    EXPECT_EQ(fake::describeAll(fake::callsNamed("SDL_SetVideoMode")),
              std::vector<std::string>{videoMode(1280, 1024, kFullScreenFlags)});
    EXPECT_TRUE(fake::callsNamed("SDL_GetMouseState").empty());

    fake::pushEvent(keyDown(SDLK_RETURN, KMOD_LALT));
    fake::pushEvent(resized(640, 512));
    press(SDLK_RETURN);  // Return alone: the shot's key
    loggedStep();
    EXPECT_EQ(world.fireHeld, 1);
    EXPECT_EQ(fake::describeAll(fake::callsNamed("SDL_SetVideoMode")),
              (std::vector<std::string>{videoMode(800, 600, kWindowFlags), videoMode(640, 512, kWindowFlags)}));
    EXPECT_EQ(fake::callsNamed("SDL_GetMouseState").size(), 1u);
}

TEST_F(PauseTest, WithoutSoundThePauseLeavesTheMixerAlone) {
    sound = false;
    TearDown();
    SetUp();
    start();
    press(SDLK_p);
    fake::config().recordCalls = true;
    game->step();
    press(SDLK_p);
    game->step();
    EXPECT_FALSE(game->session.paused);
    EXPECT_TRUE(fake::callsStartingWith("Mix_").empty());
}

}  // namespace
