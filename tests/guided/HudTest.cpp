#include <GL/gl.h>

#include <string>
#include <vector>

#include "GuidedFixture.h"
#include "app/ReplayRun.h"
#include "replay/ReplayCheck.h"
#include "replay/WorldHash.h"

namespace {

using HudTest = GuidedTest;

std::vector<std::string> described() { return fake::describeAll(fake::calls()); }

size_t indexOf(const std::vector<std::string> &calls, const std::string &call) {
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i] == call) return i;
    return calls.size();
}

// The picture beneath is the classic one: the same calls in the same order,
// the display's only after them and before the swap.
TEST_F(HudTest, DrawnAfterTheClassicPictureAndBeforeTheSwap) {
    for (bool font : {false, true}) {
        TearDown();
        SetUp();
        recordCalls();
        runFrame();
        std::vector<std::string> classic = described();
        const size_t classicSwap = indexOf(classic, "SDL_GL_SwapBuffers()");
        ASSERT_LT(classicSwap, classic.size());

        TearDown();
        SetUp();
        recordCalls();
        if (font) fake::config().fontFiles = {kHudFontFiles[0]};
        startGuided();
        EXPECT_EQ(guided().hud.font.ready, font);
        step(true);
        std::vector<std::string> guided = described();
        const size_t swap = indexOf(guided, "SDL_GL_SwapBuffers()");
        ASSERT_LT(swap, guided.size());
        ASSERT_GT(swap, classicSwap);
        EXPECT_EQ(std::vector<std::string>(guided.begin(), guided.begin() + long(classicSwap)),
                  std::vector<std::string>(classic.begin(), classic.begin() + long(classicSwap)));

        // The display: into pixels and back, the frame's state put back at its end.
        const std::vector<std::string> hud(guided.begin() + long(classicSwap), guided.begin() + long(swap));
        EXPECT_EQ(hud.front(), "glMatrixMode(5889)");  // the projection
        EXPECT_EQ(hud[1], "glPushMatrix()");
        const std::vector<std::string> ending = {
            "glBlendFunc(770, 1)",  "glDisable(3042)",   "glEnable(2929)", "glMatrixMode(5889)",
            "glPopMatrix()",        "glMatrixMode(5888)", "glPopMatrix()",
        };
        EXPECT_EQ(std::vector<std::string>(hud.end() - long(ending.size()), hud.end()), ending);
        int textureDepth = 0;
        bool textured = false;
        for (const std::string &c : hud) {
            if (c == "glEnable(3553)") ++textureDepth, textured = true;
            if (c == "glDisable(3553)") --textureDepth;
            EXPECT_GE(textureDepth, 0);
            EXPECT_LE(textureDepth, 1);
        }
        EXPECT_EQ(textureDepth, 0);
        EXPECT_EQ(textured, font) << "text only with a font; bars always";
        EXPECT_GT(indexOf(hud, "glBegin(7)"), 0u);

        // After the swap, the classic frame's tail less its fixed sleep (the
        // step clock paces), then the step's drain.
        EXPECT_EQ(std::vector<std::string>(guided.begin() + long(swap), guided.end()),
                  (std::vector<std::string>{"SDL_GL_SwapBuffers()", "SDL_WarpMouse(500, 500)", "SDL_PollEvent()"}));
    }
}

TEST_F(HudTest, FontMadeOnceIntoOneTextureAndFreed) {
    recordCalls();
    fake::config().fontFiles = {kHudFontFiles[1]};  // the first is missing: the next one serves
    GuidedPlay guided;
    startGuidedPlay(guided, GuidedSetup());
    EXPECT_TRUE(guided.hud.font.ready);
    EXPECT_EQ(fake::openResources(), 0);  // the font and every glyph's surface let go
    EXPECT_EQ(fake::callsNamed("TTF_Init").size(), 1u);
    EXPECT_EQ(fake::callsNamed("TTF_Quit").size(), 1u);  // SDL_ttf only while the texture is made
    EXPECT_EQ(fake::callsNamed("glTexImage2D").size(), 1u);
    fake::config().fontFiles.clear();
    fake::clearCalls();
    ::testing::internal::CaptureStderr();
    startGuidedPlay(guided, GuidedSetup());  // again, now with no font at all
    startGuidedPlay(guided, GuidedSetup());  // and once more: the console hears of it once
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, std::string("vorlakin: no font for the display at ") + kHudFontFiles[0] +
                        " (package fonts-dejavu-core); playing on without text\n");
    EXPECT_FALSE(guided.hud.font.ready);
    EXPECT_EQ(fake::callsNamed("glDeleteTextures").size(), 1u);
    EXPECT_EQ(fake::callsNamed("glTexImage2D").size(), 0u);
    EXPECT_EQ(fake::callsNamed("TTF_OpenFont").size(), 2u * kHudFontFileCount);  // every place tried, each start
    EXPECT_EQ(fake::callsNamed("TTF_Init").size(), fake::callsNamed("TTF_Quit").size());
    stopGuidedPlay(guided);
}

TEST(HudSize, TextScalesWithTheViewportHeight) {
    struct Case {
        int height, text;
    };
    const Case cases[] = {{600, 15}, {1024, 26}, {1440, 37}, {200, 12}};
    for (const Case &c : cases) EXPECT_EQ(hudTextHeight(c.height), c.text) << c.height;
}

TEST_F(HudTest, KeyHintsFadeOnceKeysAreUsed) {
    startGuided();
    for (int i = 0; i < 500; ++i) step(false);
    EXPECT_EQ(guided().hud.hintOpacity, 1);
    fake::pushKey(SDL_KEYDOWN, SDLK_LEFT);
    step(false);
    fake::pushKey(SDL_KEYUP, SDLK_LEFT);
    EXPECT_LT(guided().hud.hintOpacity, 1);
    EXPECT_GT(guided().hud.hintOpacity, 0);
    for (int i = 0; i < 400; ++i) step(false);
    EXPECT_EQ(guided().hud.hintOpacity, 0);
}

// The display only looks: a game with it drawn every step is the same game.
TEST_F(HudTest, DrawingTheDisplayChangesNothing) {
    auto play = [this](bool withDisplay) {
        if (withDisplay) startGuided();
        for (int step = 0; step < 400; ++step) {
            world.fireHeld = step >= 10 && step < 70;
            world.rightHeld = step < 15;
            if (withDisplay) drawGuidedDisplay(guided());
            runFrame();
        }
        return hashWorld();
    };
    const uint64_t classic = play(false);
    TearDown();
    SetUp();
    fake::config().fontFiles = {kHudFontFiles[0]};
    EXPECT_EQ(play(true), classic);
}

}  // namespace

namespace {

// Who a unit is, in words: numbers always; "you" and "computer" only in a
// game with the computer; never "player" for anyone.
TEST(HudWords, UnitTagsTurnsAndResults) {
    using C = Controller;
    const C hotSeat[] = {C::Player, C::Player, C::Player, C::Player};
    const C versus[] = {C::Player, C::Computer, C::Player, C::Computer};
    const C computers[] = {C::Computer, C::Computer, C::Computer, C::Computer};
    struct Case {
        const C *controllers;  // null: not known (a replay)
        int unit;
        const char *tag, *turn;
        int winner;
        const char *result;
    };
    const Case cases[] = {
        {hotSeat, 1, "2", "Unit 2's turn", 1, "Unit 2 wins the round!"},
        {hotSeat, 0, "1", "Unit 1's turn", -1, "Nobody survived the round"},
        {versus, 0, "1 you", "Unit 1's turn (you)", 2, "You win"},
        {versus, 1, "2", "Unit 2's turn (computer)", 3, "You lost"},
        {versus, 2, "3 you", "Unit 3's turn (you)", -1, "You lost"},
        {computers, 3, "4", "Unit 4's turn", 3, "Unit 4 wins the round!"},
        {nullptr, 1, "2", "Unit 2's turn", 1, "Unit 2 wins the round!"},
    };
    for (const Case &c : cases) {
        Hud hud;
        fake::reset();
        startHud(hud, 800, 600, c.controllers);
        char tag[32], turn[64], result[64];
        unitTag(hud, c.unit, tag, sizeof tag);
        turnLine(hud, c.unit, turn, sizeof turn);
        Match match;
        match.lastWinner = c.winner;
        resultLine(hud, match, result, sizeof result);
        EXPECT_STREQ(tag, c.tag);
        EXPECT_STREQ(turn, c.turn);
        EXPECT_STREQ(result, c.result);
        EXPECT_EQ(std::string(turn).find("player"), std::string::npos);
        stopHud(hud);
    }
}

TEST(HudWords, AngleSaysWhichWay) {
    struct Case {
        float radians;
        const char *text;
    };
    const Case cases[] = {{0, "0 (straight up)"}, {0.2094395f, "12 right"}, {-1.0995574f, "63 left"}, {0.004f, "0 (straight up)"}};
    for (const Case &c : cases) {
        char text[32];
        angleText(c.radians, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}

// While a charge builds, guided play shows its own bar only: the frame's
// bar (its yellow corner at (-0.8, 0.6)) is drawn in the classic frame alone.
TEST_F(HudTest, OneChargeBar) {
    auto classicBarCalls = [] {
        int n = 0;
        for (const std::string &c : described())
            if (c.find("glVertex2f(-0.800000012, 0.600000024)") == 0) ++n;
        return n;
    };
    recordCalls();
    world.shotPower = 0.05f;
    runFrame();
    EXPECT_EQ(classicBarCalls(), 1);

    TearDown();
    SetUp();
    startGuided();
    recordCalls();
    fake::pushKey(SDL_KEYDOWN, SDLK_RETURN);
    step(false);
    for (int i = 0; i < 30; ++i) step(true);
    ASSERT_GT(world.shotPower, 0.02f);
    EXPECT_EQ(classicBarCalls(), 0);
}

// The first Escape of a guided match only asks, and changes nothing in the
// world nor in the recording; a second within the time leaves, as its quit.
// Asked once and let be, the question goes, and the next Escape asks again.
TEST_F(HudTest, EscapeAsksOnceThenLeaves) {
    const std::string path = ::testing::TempDir() + "escape_asks.vrl";
    GameSetup setup;
    setup.seed = kTestSeed;
    setup.guided = true;
    setup.options = true;
    setup.generate = false;
    setup.recordPath = path.c_str();
    game = std::make_unique<StandInGame>(setup);
    for (int i = 0; i < 20; ++i) step(false);
    fake::pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    fake::pushKey(SDL_KEYUP, SDLK_ESCAPE);
    ASSERT_TRUE(step(true));
    EXPECT_EQ(world.quitRequested, 0);
    EXPECT_GT(guided().escapeAskedSteps, 0);

    for (int i = 0; i < kEscapeConfirmSteps; ++i) ASSERT_TRUE(step(false));
    EXPECT_EQ(guided().escapeAskedSteps, 0);
    fake::pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    ASSERT_TRUE(step(false));  // asks again
    fake::pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_FALSE(step(false));  // and leaves
    EXPECT_TRUE(guided().ended);
    game->closeRecording();
    game.reset();
    freeWorld();
    world = World();

    // The recording holds only the quit that left, and verifies to its end.
    EXPECT_EQ(verifyReplay(path.c_str()), kReplayMatches);
    SetUp();
}

}  // namespace
