/*
 * Checks pausing, full screen and resizing in a game started with extra options: which events
 * drainEvents keeps from the game, and what waitWhilePaused does until the pause ends. A pause
 * begins in drainEvents, which sets gamePaused, silences the sound and copies the picture.
 * waitWhilePaused then takes events itself, redraws from that copy when the window changes, and
 * returns on a second P or on a request to quit. Keys pressed meanwhile are dropped, and the next
 * drainEvents picks up the keys really held. Both functions consult the global playerOptions, so
 * tests can change it after the start.
 */
#include <GL/gl.h>

#include "ExtrasFixture.h"
#include "shell/Events.h"
#include "shell/Platform.h"

namespace {

// The modifier travels in the event itself, which is how Alt+Enter is told from Return alone.
SDL_Event keyDown(SDLKey key, SDLMod mod = KMOD_NONE) {
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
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

// A game started in an 800x600 window, with its recording cleared.
class PauseTest : public ExtrasTest {
protected:
    // The base set-up runs first, then the start; clearing the calls last lets the tests count
    // their own calls from zero.
    void SetUp() override {
        ExtrasTest::SetUp();
        playerOptions = asked(true, 800, 600);
        ASSERT_TRUE(initPlatform(playerOptions));
        fake::clearCalls();
    }
};

TEST_F(PauseTest, InTheClassicStartPauseAndAltEnterAreKeysLikeAnyOther) {
    // Default options turn the extras off for drainEvents, although the window was opened with
    // them.
    playerOptions = Options();
    fake::pushEvent(keyDown(SDLK_p));
    fake::pushEvent(keyDown(SDLK_PAUSE));
    fake::pushEvent(keyDown(SDLK_RETURN, KMOD_LALT));
    fake::pushEvent(resized(640, 480));
    drainEvents();
    EXPECT_FALSE(gamePaused);
    EXPECT_EQ(world.fireHeld, 1);  // Return, whatever else is held
    EXPECT_EQ(fake::callsNamed("SDL_GetMouseState").size(), 4u);  // every event reached the game
    EXPECT_TRUE(fake::callsNamed("SDL_SetVideoMode").empty());
    EXPECT_TRUE(fake::callsNamed("Mix_Pause").empty());
}

TEST_F(PauseTest, PausingStopsTheSoundKeepsThePictureAndGivesBackThePointer) {
    for (SDLKey key : {SDLK_p, SDLK_PAUSE}) {
        // Cleared by hand, as nothing here runs waitWhilePaused to end the first key's pause.
        gamePaused = false;
        fake::clearCalls();
        fake::pushEvent(keyDown(key));
        drainEvents();
        EXPECT_TRUE(gamePaused);
        // The picture keeps a 5:4 shape: in 800x600 it is 600 x 1.25 = 750 wide, with (800 - 750)
        // / 2 = 25 left free at the side, and just that part is copied. The list also shows that
        // the pausing key causes no mouse read.
        EXPECT_EQ(fake::describeAll(fake::calls()),
                  (std::vector<std::string>{"SDL_PollEvent()", "Mix_Pause(-1)", "Mix_PauseMusic()", "glPixelStorei(3333, 1)",
                                            "glReadPixels(25, 0, 750, 600, 6407, 5121)", "SDL_ShowCursor(1)",
                                            "SDL_PollEvent()"}));
    }
}

TEST_F(PauseTest, NothingMovesWhilePausedAndTheHeldKeysAreTheRealOnesAfter) {
    world.leftHeld = 1;  // held when the pause began, released during it
    world.cameraTarget = 7.5f;
    world.cameraAngle = 3;
    world.shotPower = 0.05f;
    fake::pushEvent(keyDown(SDLK_p));
    drainEvents();
    ASSERT_TRUE(gamePaused);

    fake::config().mouseX = 900;  // far from the centre: would turn the camera
    fake::config().mouseButtons = SDL_BUTTON_RMASK;
    // What the keyboard reports as held from here on, apart from the queued events: the pause
    // drops those, and the drain after it goes by this list.
    fake::config().heldKeys = {SDLK_RIGHT, SDLK_RETURN};
    // ofType fills in the type alone, so the released key has to be set here.
    SDL_Event up = ofType(SDL_KEYUP);
    up.key.keysym.sym = SDLK_LEFT;
    fake::pushEvent(up);
    fake::pushEvent(keyDown(SDLK_RIGHT));
    fake::pushEvent(ofType(SDL_MOUSEMOTION));
    fake::pushEvent(keyDown(SDLK_RETURN));
    fake::pushEvent(keyDown(SDLK_SPACE));
    // Ends the pause. It is queued last because waitWhilePaused returns on it, and the events
    // before it must be gone by then.
    fake::pushEvent(keyDown(SDLK_p));
    fake::clearCalls();
    waitWhilePaused();

    EXPECT_FALSE(gamePaused);
    EXPECT_EQ(fake::pendingEvents(), 0u);
    EXPECT_TRUE(fake::callsNamed("glClear").empty());  // no frame ran
    EXPECT_TRUE(fake::callsNamed("SDL_GL_SwapBuffers").empty());
    EXPECT_EQ(world.cameraTarget, 7.5f);
    EXPECT_EQ(world.cameraAngle, 3);
    EXPECT_EQ(world.shotPower, 0.05f);
    EXPECT_EQ(world.leftHeld, 1);  // until the next drain, like any key change
    // The pointer hidden again and back at the window's middle; the sound on again.
    const std::vector<std::string> resume = {"SDL_ShowCursor(0)", "SDL_WarpMouse(400, 300)", "Mix_Resume(-1)",
                                             "Mix_ResumeMusic()"};
    // With the polls left out, the resume must be the whole recording: no redraw, no mouse read,
    // and the four calls in this order.
    std::vector<std::string> afterPolls;
    for (const auto &call : fake::calls())
        if (call.name != "SDL_PollEvent") afterPolls.push_back(fake::describe(call));
    EXPECT_EQ(afterPolls, resume);

    // The drain after the resume starts from the keys held now; the warp's
    // motion reads the buttons from the centre, turning nothing.
    fake::config().mouseX = 400;
    fake::config().mouseY = 300;
    fake::pushEvent(ofType(SDL_MOUSEMOTION));
    drainEvents();
    // Left's release and the presses of Right and Return were dropped during the pause, yet all
    // three flags now match the keys held.
    EXPECT_EQ(world.leftHeld, 0);
    EXPECT_EQ(world.rightHeld, 1);
    EXPECT_EQ(world.fireHeld, 1);
    EXPECT_EQ(world.mouseButtons, SDL_BUTTON_RMASK);
    EXPECT_EQ(world.cameraTarget, 7.5f);
}

TEST_F(PauseTest, EscapeOrClosingTheWindowQuitsWhilePaused) {
    for (const SDL_Event &quit : {keyDown(SDLK_ESCAPE), ofType(SDL_QUIT)}) {
        // Reset for each way of quitting, so that the second cannot pass on the first one's flag.
        world.quitRequested = 0;
        fake::pushEvent(keyDown(SDLK_p));
        drainEvents();
        fake::pushEvent(keyDown(SDLK_LEFT));
        fake::pushEvent(quit);
        waitWhilePaused();
        EXPECT_EQ(world.quitRequested, 1);
        // Left was pressed before the quit and is still dropped, as the game was paused.
        EXPECT_EQ(world.leftHeld, 0);
    }
}

TEST_F(PauseTest, ThePictureIsDrawnAgainFromItsCopyOnlyWhenTheWindowNeedsIt) {
    fake::pushEvent(keyDown(SDLK_p));
    drainEvents();
    fake::clearCalls();
    fake::pushEvent(ofType(SDL_VIDEOEXPOSE));
    fake::pushEvent(keyDown(SDLK_RETURN, KMOD_RALT));  // to full screen, 1280x1024
    fake::pushEvent(keyDown(SDLK_RETURN, KMOD_LALT));  // and back to the 800x600 window
    fake::pushEvent(resized(1000, 500));
    fake::pushEvent(keyDown(SDLK_p));
    waitWhilePaused();

    EXPECT_TRUE(fake::callsNamed("glBegin").empty());  // nothing of the scene
    // One redraw each for the expose, the two mode switches and the resize, from the same 750x600
    // copy whatever the window's size now is. The closing P redraws nothing.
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
    // Alt+Enter was pressed twice during the pause, and neither press counts as the fire key.
    EXPECT_EQ(world.fireHeld, 0);
}

TEST_F(PauseTest, AltEnterAndResizingWhilePlayingChargeNothing) {
    fake::pushEvent(keyDown(SDLK_RETURN, KMOD_LALT));
    drainEvents();
    EXPECT_EQ(world.fireHeld, 0);
    EXPECT_EQ(described("SDL_SetVideoMode"), std::vector<std::string>{videoMode(1280, 1024, kFullScreenFlags)});
    // The switch was handled before the game saw the event, so the mouse was not read for it.
    EXPECT_TRUE(fake::callsNamed("SDL_GetMouseState").empty());

    fake::clearCalls();
    fake::pushEvent(keyDown(SDLK_RETURN, KMOD_LALT));
    fake::pushEvent(resized(640, 512));
    fake::pushEvent(keyDown(SDLK_RETURN));  // Return alone: the shot's key
    drainEvents();
    EXPECT_EQ(world.fireHeld, 1);
    EXPECT_EQ(described("SDL_SetVideoMode"),
              (std::vector<std::string>{videoMode(800, 600, kWindowFlags), videoMode(640, 512, kWindowFlags)}));
    // Three events, one mouse read: Return alone got through to the game.
    EXPECT_EQ(fake::callsNamed("SDL_GetMouseState").size(), 1u);
}

TEST_F(PauseTest, WithoutSoundThePauseLeavesTheMixerAlone) {
    // Switched off after the start, so pause and resume must look at the option each time. The
    // calls the start made were cleared in SetUp and do not count here.
    playerOptions.sound = false;
    fake::pushEvent(keyDown(SDLK_p));
    drainEvents();
    fake::pushEvent(keyDown(SDLK_p));
    waitWhilePaused();
    EXPECT_FALSE(gamePaused);
    EXPECT_TRUE(fake::callsStartingWith("Mix_").empty());
}

}  // namespace
