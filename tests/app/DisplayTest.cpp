/*
 * Drives the start of the display and its later mode changes against a fake that records SDL,
 * mixer and OpenGL calls, then compares those calls, their arguments and their order with what is
 * expected. Most tests fill in Options, pass them with the display to start, and then toggle or
 * resize that same display. Whatever came before is cleared first where a test looks at one step
 * alone, since the recorded list is shared by everything that runs. The window fitting is plain
 * arithmetic and is tested without the fake.
 */
#include <GL/gl.h>

#include "ExtrasFixture.h"
#include "app/PlatformStart.h"
#include "shell/Platform.h"
#include "app/Shutdown.h"

namespace {

using DisplayTest = ExtrasTest;

// Starts the platform and expects it to print nothing, whether or not it succeeds. The check does
// not stop the test, so the result still reaches the caller, who decides with ASSERT_TRUE whether
// to go on.
bool start(const Options &options, Display &display) {
    // Text still buffered from earlier is written out first, so that it cannot count as output of
    // this start.
    fflush(stdout);
    testing::internal::CaptureStdout();
    const bool ok = startPlatform(options, display);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    return ok;
}

// The expected list is recorded from initPlatform itself, not written out here: a change to that
// sequence passes as long as startPlatform with default options makes it too. The calls are turned
// into strings before the reset, and the reset keeps the first run out of the second list.
TEST_F(DisplayTest, TheClassicOptionsMakeTheClassicStartCallForCall) {
    ASSERT_TRUE(initPlatform(1280, 1024, 32));
    const std::vector<std::string> classic = fake::describeAll(fake::calls());
    fake::reset();
    ASSERT_TRUE(start(Options(), display));
    EXPECT_EQ(fake::describeAll(fake::calls()), classic);
}

TEST_F(DisplayTest, AWindowIsResizableWithTheClassicPictureInItsMiddle) {
    ASSERT_TRUE(start(asked(true, 800, 600), display));
    EXPECT_EQ(described("SDL_SetVideoMode"), std::vector<std::string>{videoMode(800, 600, kWindowFlags)});
    // The flags as a plain number, so that a wrong kWindowFlags cannot agree with itself in the
    // line above.
    EXPECT_EQ(fake::callsNamed("SDL_SetVideoMode")[0].args[3], double(1073741843));  // no SDL_FULLSCREEN
    // The picture keeps the shape 1280:1024 = 1.25 at full height: 600 * 1.25 = 750 columns, and
    // the 50 left over are split into 25 on each side.
    EXPECT_EQ(described("glViewport"), std::vector<std::string>{"glViewport(25, 0, 750, 600)"});
    EXPECT_EQ(fake::callsNamed("gluPerspective")[0].args[1], 1.25);  // the classic shape, not 800/600
    // The desktop's size is asked before the first mode, and the viewport set before the fixed state.
    EXPECT_LT(firstCall("SDL_GetVideoInfo"), firstCall("SDL_SetVideoMode"));
    EXPECT_LT(firstCall("glViewport"), firstCall("glShadeModel"));
    EXPECT_EQ(described("SDL_WM_SetCaption"), std::vector<std::string>{"SDL_WM_SetCaption(\"Vorlakin\", 0)"});
    EXPECT_EQ(display.pointerCentre.x, 400);
    EXPECT_EQ(display.pointerCentre.y, 300);
}

TEST_F(DisplayTest, FullScreenWithOptionsIsTheClassicModePlusAViewport) {
    Options options = asked(false, 1280, 1024);
    options.seedGiven = true;
    ASSERT_TRUE(start(options, display));
    EXPECT_EQ(described("SDL_SetVideoMode"), std::vector<std::string>{videoMode(1280, 1024, kFullScreenFlags)});
    // 1024 * 1.25 = 1280, so the picture fills the mode and leaves no margin.
    EXPECT_EQ(described("glViewport"), std::vector<std::string>{"glViewport(0, 0, 1280, 1024)"});
    EXPECT_EQ(display.pointerCentre.x, 640);
    EXPECT_EQ(display.pointerCentre.y, 512);
}

// The mixer check comes last on purpose: it then covers the start, an effect fired during play and
// the shutdown, each of which has to know that sound is off.
TEST_F(DisplayTest, WithoutSoundNoAudioDeviceIsOpenedAndNothingOfTheMixerIsCalled) {
    Options options = asked(true, 800, 600);
    options.sound = false;
    ASSERT_TRUE(start(options, display));
    EXPECT_EQ(described("SDL_Init"), std::vector<std::string>{"SDL_Init(32)"});  // video only
    // SDL_mixer's loading of a sound by file name goes through this call, so none means that no
    // effect was even read from disk.
    EXPECT_TRUE(fake::callsNamed("SDL_RWFromFile").empty());
    world.team->fire(0.05f);  // an effect, where the combat Parts play one
    shutdownGame();
    EXPECT_TRUE(fake::callsStartingWith("Mix_").empty());
}

// Music and effects are switched apart: without music its volume, its finish hook, its loading and
// its playing all go, while the ten effects still load.
TEST_F(DisplayTest, WithoutMusicNoTrackNorHook) {
    Options options = asked(false, 1280, 1024);
    options.music = false;
    ASSERT_TRUE(start(options, display));
    for (const char *call : {"Mix_VolumeMusic", "Mix_HookMusicFinished", "Mix_LoadMUS", "Mix_PlayMusic"})
        EXPECT_TRUE(fake::callsNamed(call).empty()) << call;
    EXPECT_EQ(fake::callsNamed("Mix_LoadWAV_RW").size(), 10u);  // the effects all the same
}

TEST_F(DisplayTest, VolumesAreSetOnlyWhereTheyDifferFromTheMixersOwn) {
    struct Case {
        int music, effects;
        std::vector<std::string> expected;
    };
    // Percent become the mixer's 0 to 128, rounded to nearest: 30 gives 38.4, so 38, and 99 gives
    // 126.72, so 127. Effects at 100 make no call, as 128 is where the mixer's channels begin; the
    // music volume is set in every row, even at 100.
    const Case cases[] = {
        {50, 100, {"Mix_VolumeMusic(64)"}},
        {30, 25, {"Mix_VolumeMusic(38)", "Mix_Volume(-1, 32)"}},
        {0, 0, {"Mix_VolumeMusic(0)", "Mix_Volume(-1, 0)"}},
        {100, 99, {"Mix_VolumeMusic(128)", "Mix_Volume(-1, 127)"}},
    };
    for (const Case &c : cases) {
        fake::reset();
        Options options = asked(false, 1280, 1024);
        options.musicVolume = c.music;
        options.effectsVolume = c.effects;
        ASSERT_TRUE(start(options, display));
        std::vector<std::string> volumes;
        // The prefix matches both Mix_VolumeMusic and Mix_Volume, so the list also fixes their
        // order: music first.
        for (const auto &call : fake::callsStartingWith("Mix_Volume")) volumes.push_back(fake::describe(call));
        EXPECT_EQ(volumes, c.expected) << c.music << " " << c.effects;
        // Before the wind starts, so that it plays at the asked level from its first sample.
        if (c.effects != 100) {
            EXPECT_LT(firstCall("Mix_Volume"), firstCall("Mix_PlayChannelTimed"));
        }
    }
}

// Full screen takes the desktop's size, not the window's, and going back restores the 800x600 the
// window had. The viewport is worked out anew each time: 1080 * 1.25 = 1350 columns, with (1920 -
// 1350) / 2 = 285 on each side.
TEST_F(DisplayTest, AltEnterSwitchesToTheDesktopsFullScreenAndBack) {
    fake::config().desktopWidth = 1920;
    fake::config().desktopHeight = 1080;
    ASSERT_TRUE(start(asked(true, 800, 600), display));
    fake::clearCalls();
    display.toggleFullScreen();
    EXPECT_EQ(described("SDL_SetVideoMode"), std::vector<std::string>{videoMode(1920, 1080, kFullScreenFlags)});
    EXPECT_EQ(described("glViewport"), std::vector<std::string>{"glViewport(285, 0, 1350, 1080)"});
    // The fixed state and the projection again, for an SDL that made a new GL context.
    EXPECT_EQ(fake::callsNamed("glShadeModel").size(), 1u);
    EXPECT_EQ(fake::callsNamed("glDepthFunc").size(), 1u);
    EXPECT_EQ(fake::callsNamed("gluPerspective")[0].args[1], 1.25);
    // Setting the projection selects another matrix stack. The switch has to end on the modelview
    // one, or the transforms of the next frame would go into the projection.
    EXPECT_EQ(fake::calls().back().name, "glMatrixMode");
    EXPECT_EQ(fake::calls().back().args[0], double(GL_MODELVIEW));
    EXPECT_EQ(display.pointerCentre.x, 960);
    EXPECT_FALSE(display.window);

    fake::clearCalls();
    display.toggleFullScreen();
    EXPECT_EQ(described("SDL_SetVideoMode"), std::vector<std::string>{videoMode(800, 600, kWindowFlags)});
    EXPECT_EQ(described("glViewport"), std::vector<std::string>{"glViewport(25, 0, 750, 600)"});
    EXPECT_TRUE(display.window);
}

TEST(WindowFit, AWindowWithNoSizeFitsTheDesktopInItsShape) {
    struct Case {
        int desktopWidth, desktopHeight, width, height;
    };
    // The rows leave 96 pixels of height and 32 of width for the frame, and the tighter side
    // decides. On 1920x1080 the height is 1080 - 96 = 984 and the width 984 * 1.25 = 1230; on
    // 1080x1920 the width is 1080 - 32 = 1048 and the height 838.4, cut to 838.
    const Case cases[] = {
        {1920, 1200, 1280, 1024},  // room enough: the classic size
        {1920, 1080, 1230, 984},   // a wide screen: the height decides
        {1280, 1024, 1160, 928},   // the classic screen: room for a title bar and a panel
        {1024, 768, 840, 672},
        {1080, 1920, 1048, 838},   // standing on its side: the width decides
        {80, 100, 1280, 1024},     // no room worth fitting to: as asked
    };
    for (const Case &c : cases) {
        const WindowSize size = windowFittingDesktop(1280, 1024, c.desktopWidth, c.desktopHeight);
        EXPECT_EQ(size.width, c.width) << c.desktopWidth << "x" << c.desktopHeight;
        EXPECT_EQ(size.height, c.height) << c.desktopWidth << "x" << c.desktopHeight;
        // A width of 1280 means the size was left as asked, which on the 80x100 desktop is far
        // larger than the screen, so only fitted sizes have to leave room for the frame.
        if (size.width != 1280) {
            EXPECT_LE(size.width + kDesktopFrameWidth, c.desktopWidth);
            EXPECT_LE(size.height + kDesktopFrameHeight, c.desktopHeight);
        }
    }
}

// Only a window asked for with no size is fitted; its full screen is the desktop's.
TEST_F(DisplayTest, AWindowWithNoSizeOpensFittedToTheDesktop) {
    Options options = asked(true, 1280, 1024);
    options.sizeGiven = false;
    fake::config().desktopWidth = 1024;
    fake::config().desktopHeight = 768;
    EXPECT_EQ(sizeBeyondScreen(options), "") << "a window with no size is fitted, not refused";
    // The reset also drops the 1024x768 desktop. The 1160x928 below is the fit for 1280x1024; the
    // smaller desktop would have given 840x672.
    fake::reset();
    ASSERT_TRUE(start(options, display));
    EXPECT_EQ(described("SDL_SetVideoMode"), std::vector<std::string>{videoMode(1160, 928, kWindowFlags)});
    EXPECT_EQ(described("glViewport"), std::vector<std::string>{"glViewport(0, 0, 1160, 928)"});
    EXPECT_EQ(display.windowWidth, 1160);
    EXPECT_EQ(display.pointerCentre.y, 464);
    fake::clearCalls();
    display.toggleFullScreen();
    EXPECT_EQ(described("SDL_SetVideoMode"), std::vector<std::string>{videoMode(1280, 1024, kFullScreenFlags)});

    for (bool window : {true, false}) {  // asked sizes, and full screen, as they were
        fake::reset();
        Options sized = asked(window, 1280, 1024);
        // The second round is full screen with no size given: it must keep 1280x1024, as fitting
        // is for windows alone.
        sized.sizeGiven = window;
        ASSERT_TRUE(start(sized, display));
        EXPECT_EQ(described("SDL_SetVideoMode"),
                  std::vector<std::string>{videoMode(1280, 1024, window ? kWindowFlags : kFullScreenFlags)});
    }
}

TEST_F(DisplayTest, StartedFullScreenTheWindowAndTheFullScreenHaveTheAskedSize) {
    ASSERT_TRUE(start(asked(false, 1024, 768), display));
    // A full screen start never asks for the desktop's size, so the toggles have only the asked
    // size to use, in both directions.
    EXPECT_TRUE(fake::callsNamed("SDL_GetVideoInfo").empty());
    fake::clearCalls();
    display.toggleFullScreen();
    display.toggleFullScreen();
    EXPECT_EQ(described("SDL_SetVideoMode"),
              (std::vector<std::string>{videoMode(1024, 768, kWindowFlags), videoMode(1024, 768, kFullScreenFlags)}));
}

TEST_F(DisplayTest, AResizedWindowGetsANewModeAndViewport) {
    ASSERT_TRUE(start(asked(true, 800, 600), display));
    fake::clearCalls();
    display.resize(1000, 500);
    EXPECT_EQ(described("SDL_SetVideoMode"), std::vector<std::string>{videoMode(1000, 500, kWindowFlags)});
    // 500 * 1.25 = 625 columns; the margin (1000 - 625) / 2 = 187.5 is cut to 187.
    EXPECT_EQ(described("glViewport"), std::vector<std::string>{"glViewport(187, 0, 625, 500)"});
    EXPECT_EQ(display.pointerCentre.x, 500);
    EXPECT_EQ(display.pointerCentre.y, 250);

    fake::clearCalls();
    display.resize(1000, 500);  // the size it has: nothing to do
    display.resize(0, 500);
    EXPECT_TRUE(fake::calls().empty());
    // Each side is capped at 8192 by itself, so the shape asked for is not kept.
    display.resize(100000, 20000);
    EXPECT_EQ(described("SDL_SetVideoMode"), std::vector<std::string>{videoMode(8192, 8192, kWindowFlags)});

    display.toggleFullScreen();
    fake::clearCalls();
    display.resize(640, 480);  // full screen has no size of its own to change
    EXPECT_TRUE(fake::calls().empty());
}

TEST_F(DisplayTest, AModeSdlRefusesFallsBackToTheOneBefore) {
    ASSERT_TRUE(start(asked(true, 800, 600), display));
    fake::clearCalls();
    // Only the next mode is refused: the new size fails, and the second call, for the old size,
    // succeeds. Size and viewport must then be those of the old mode, and the game goes on.
    fake::config().videoModeFailures = 1;
    display.resize(1000, 500);
    EXPECT_EQ(described("SDL_SetVideoMode"),
              (std::vector<std::string>{videoMode(1000, 500, kWindowFlags), videoMode(800, 600, kWindowFlags)}));
    EXPECT_EQ(display.width, 800);
    EXPECT_EQ(described("glViewport"), std::vector<std::string>{"glViewport(25, 0, 750, 600)"});
    EXPECT_EQ(world.quitRequested, 0);

    // Neither: the game cannot draw any more and ends, saying why.
    fake::config().videoModeFailures = 2;
    fake::config().error = "no mode";
    testing::internal::CaptureStdout();
    display.toggleFullScreen();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Nelze vytvorit okno s podporou OpenGL : no mode\n");
    EXPECT_EQ(world.quitRequested, 1);
}

TEST_F(DisplayTest, TheCaptionNamesTheWorld) {
    // The largest unsigned 64-bit number, which a signed format would show as -1.
    showWorldNumber(18446744073709551615ull);
    EXPECT_EQ(described("SDL_WM_SetCaption"),
              std::vector<std::string>{"SDL_WM_SetCaption(\"Vorlakin - world 18446744073709551615\", 0)"});
}

// A size the screen cannot hold is refused before any mode is set; the
// classic start and a screen that does not tell its size are left alone.
TEST_F(DisplayTest, ASizeLargerThanTheScreenIsRefusedBeforeAnyWindow) {
    // Only a size strictly larger in either direction is refused, so the screen's exact size
    // passes and one column or one row more does not. The message names both sizes, as the player
    // has to choose another.
    const struct {
        const char *name;
        bool classic;
        int width, height;
        int desktopWidth, desktopHeight;
        const char *driver;
        std::string refusal;
    } cases[] = {
        {"the screen's size", false, 1280, 1024, 1280, 1024, "x11", ""},
        {"smaller", false, 800, 600, 1280, 1024, "x11", ""},
        {"one column more", false, 1281, 1024, 1280, 1024, "x11", "--size 1281x1024 is larger than the screen, 1280x1024"},
        {"one row more", false, 800, 1025, 1280, 1024, "wayland", "--size 800x1025 is larger than the screen, 1280x1024"},
        {"an 8K picture on a 4K screen", false, 7680, 4320, 3840, 2160, "x11",
         "--size 7680x4320 is larger than the screen, 3840x2160"},
        {"no size told", false, 7680, 4320, 0, 0, "x11", ""},
        {"a driver that shows nothing", false, 7680, 4320, 1024, 768, "offscreen", ""},
        {"the classic start", true, 1280, 1024, 800, 600, "x11", ""},
    };
    for (const auto &c : cases) {
        fake::reset();
        fake::config().desktopWidth = c.desktopWidth;
        fake::config().desktopHeight = c.desktopHeight;
        fake::config().videoDriver = c.driver;
        Options options;
        options.classic = c.classic;
        options.width = c.width;
        options.height = c.height;
        EXPECT_EQ(sizeBeyondScreen(options), c.refusal) << c.name;
        for (const std::string &call : fake::describeAll(fake::calls()))
            EXPECT_EQ(call.find("SDL_SetVideoMode"), std::string::npos) << c.name;
        // The classic start is let through without a single SDL call, since any extra one would
        // break its call-for-call match.
        if (c.classic) {
            EXPECT_TRUE(fake::calls().empty()) << c.name;
        }
    }
    fake::reset();
}

}  // namespace
