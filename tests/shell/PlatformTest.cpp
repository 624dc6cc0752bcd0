/*
 * Runs initPlatform against the fake SDL, mixer and GL and checks the order of its calls, the text
 * it prints and its result. The start goes through SDL, audio and music, then the window and the
 * GL state, and ends with the check for multitexturing. Each failure test breaks one of these
 * steps through fake::config() and checks how far the start got. A missing audio device ends the
 * process instead of returning false, so that test forks.
 */
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "ShellFixture.h"
#include "shell/Platform.h"

namespace {

class PlatformTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // initPlatform takes this variable into account when it judges the video driver, so a
        // value from the tester's own shell would change the results.
        unsetenv("SDL_VIDEODRIVER");
    }

    // Runs initPlatform and returns what it printed.
    std::string start(bool *result) {
        // Flushed before the capture so that text still buffered from earlier does not land in it,
        // and again below so that nothing printed by initPlatform is left out.
        fflush(stdout);
        testing::internal::CaptureStdout();
        *result = initPlatform(1280, 1024, 32);
        fflush(stdout);
        return testing::internal::GetCapturedStdout();
    }

    std::vector<std::string> callsWithout(const std::string &prefix) {
        std::vector<std::string> out;
        for (const auto &c : fake::calls())
            if (c.name.compare(0, prefix.size(), prefix) != 0) out.push_back(fake::describe(c));
        return out;
    }
};

TEST_F(PlatformTest, StartsEverythingInOrder) {
    bool ok = false;
    EXPECT_EQ(start(&ok), "");
    EXPECT_TRUE(ok);
    // The sound bank's own loads are left out here; they have their own tests.
    std::vector<std::string> calls;
    for (const auto &c : fake::calls())
        if (c.name != "SDL_RWFromFile" && c.name != "Mix_LoadWAV_RW" && c.name != "Mix_PlayChannelTimed" &&
            c.name != "Mix_LoadMUS" && c.name != "Mix_PlayMusic")
            calls.push_back(fake::describe(c));
    // The order matters to SDL and GL: the GL attributes apply to the next window, so they come
    // before SDL_SetVideoMode, and the gl calls need the context it creates. The extension check
    // comes last for the same reason.
    const std::vector<std::string> expected = {
        "SDL_Init(48)",
        "Mix_OpenAudio(22050, 32784, 2, 2048)",
        "Mix_VolumeMusic(64)",
        "Mix_HookMusicFinished(1)",
        "SDL_GL_SetAttribute(7, 0)",
        "SDL_GL_SetAttribute(6, 24)",
        "SDL_GL_SetAttribute(5, 1)",
        "SDL_VideoDriverName()",
        "SDL_SetVideoMode(1280, 1024, 32, 3221225475)",  // hardware, OpenGL, double buffer, full screen
        "SDL_WM_SetCaption(\"Vorlakin\", 0)",
        "glShadeModel(7425)",
        "glClearColor(0, 0, 0, 0)",
        "glClearDepth(1)",
        "glBlendFunc(770, 1)",
        "glEnable(2929)",
        "glDepthFunc(515)",
        "glHint(3152, 4354)",
        "glHint(3155, 4354)",
        "glEnable(2903)",
        "glMatrixMode(5889)",
        "glLoadIdentity()",
        "gluPerspective(105, 1.25, 0.100000001, 100)",
        "glMatrixMode(5888)",
        "SDL_ShowCursor(0)",
        "glGetString(7939)",
    };
    EXPECT_EQ(calls, expected);
    // The near plane is the float 0.1 widened to double, which is not the double 0.1; the text
    // above is rounded and cannot show the difference exactly.
    EXPECT_EQ(fake::callsNamed("gluPerspective")[0].args[2], double(0.1f));
    // Music starts before the effects load; the first track is playing when the window opens.
    auto sound = fake::callsStartingWith("Mix_");
    ASSERT_GE(sound.size(), 6u);
    // Places 0 to 2 are the three mixer set-up calls in the list above: open, volume and hook.
    EXPECT_EQ(sound[3].name, "Mix_LoadMUS");
    EXPECT_EQ(sound[4].name, "Mix_PlayMusic");
    EXPECT_EQ(sound[5].name, "Mix_LoadWAV_RW");
}

TEST_F(PlatformTest, SdlFailureStopsBeforeAnythingElse) {
    fake::config().initResult = -1;
    fake::config().error = "no video";
    bool ok = true;
    EXPECT_EQ(start(&ok), "Inicializace SDL se nezdarila : no video\n");
    EXPECT_FALSE(ok);
    // A single recorded call: neither audio nor a window was tried after the failure.
    EXPECT_EQ(fake::describeAll(fake::calls()), std::vector<std::string>{"SDL_Init(48)"});
}

// The process ends inside initPlatform, so it runs in a child whose standard output is kept.
TEST_F(PlatformTest, NoAudioDeviceEndsTheProcessWithStatusOne) {
    fake::config().openAudioResult = -1;
    // The child inherits a copy of the buffer; text left in it would be written to the file too
    // and spoil the comparison.
    fflush(stdout);
    FILE *out = tmpfile();
    ASSERT_NE(out, nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fileno(out), 1);
        initPlatform(1280, 1024, 32);
        // Reached if initPlatform returns. Status 7 then tells that apart from the expected exit
        // with 1.
        _exit(7);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // Parent and child share one file position, and the child's output has moved it to the end.
    rewind(out);
    char text[128] = "";
    size_t n = fread(text, 1, sizeof text - 1, out);
    text[n] = 0;
    fclose(out);
    EXPECT_STREQ(text, "Unable to open audio!\n");
}

TEST_F(PlatformTest, WindowFailurePrintsTheSdlError) {
    fake::config().videoModeFails = true;
    fake::config().error = "no mode";
    bool ok = true;
    EXPECT_EQ(start(&ok), "Nelze vytvorit okno s podporou OpenGL : no mode\n");
    EXPECT_FALSE(ok);
    // No GL state is set without a window, as there is no context to take it.
    EXPECT_TRUE(fake::callsNamed("glShadeModel").empty());
    EXPECT_FALSE(fake::callsNamed("Mix_PlayMusic").empty());  // music was already started
}

// SDL can fall back to a driver that shows nothing. The start accepts such a driver when
// SDL_VIDEODRIVER names that very one: offscreen opens when offscreen was asked for, but not when
// x11 was, nor with the variable unset.
TEST_F(PlatformTest, AVideoDriverThatShowsNothingIsNoWindow) {
    struct Case {
        const char *driver;
        const char *requested;  // SDL_VIDEODRIVER, or null
        bool opens;
    };
    const Case cases[] = {
        {"x11", nullptr, true},          {"offscreen", nullptr, false},    {"dummy", nullptr, false},
        {"offscreen", "x11", false},     {"offscreen", "offscreen", true}, {"dummy", "dummy", true},
    };
    for (const Case &c : cases) {
        // Clears the previous case's calls, which the count below relies on; it must come before
        // the driver is set, as it resets the configuration too.
        fake::reset();
        fake::config().videoDriver = c.driver;
        if (c.requested) {
            setenv("SDL_VIDEODRIVER", c.requested, 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
        bool ok = false;
        std::string printed = start(&ok);
        EXPECT_EQ(ok, c.opens) << c.driver;
        // A refused driver is turned down before any window is opened.
        EXPECT_EQ(fake::callsNamed("SDL_SetVideoMode").size(), c.opens ? 1u : 0u) << c.driver;
        if (!c.opens) {
            EXPECT_EQ(printed, "Nelze vytvorit okno s podporou OpenGL : no display to show the window on\n");
        }
    }
    // The environment belongs to the whole process and would otherwise carry the last case's dummy
    // into later tests.
    unsetenv("SDL_VIDEODRIVER");
}

TEST_F(PlatformTest, MissingMultitextureFailsAfterTheWindowOpened) {
    // GL_ARB_multisample starts like the multitexture extension's name but must not pass for it.
    fake::config().extensions = "GL_ARB_multisample GL_EXT_bgra";
    bool ok = true;
    EXPECT_EQ(start(&ok), "Vase graficka karta nepodporuje multitexturing\n");
    EXPECT_FALSE(ok);
    EXPECT_EQ(fake::callsNamed("SDL_SetVideoMode").size(), 1u);
    // The extensions can be read once a context exists, so this failure comes with the window
    // already open, and nothing is called after it.
    EXPECT_EQ(fake::calls().back().name, "glGetString");
}

}  // namespace
