#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "GuidedFixture.h"
#include "replay/WorldHash.h"

namespace {

using ShotHistoryTest = GuidedTest;

// Holds the keys of `keys` for `steps` steps, through the game's own input.
void hold(SDLKey key, bool down) { fake::pushKey(down ? SDL_KEYDOWN : SDL_KEYUP, key); }

std::vector<std::string> shownNews(const GuidedPlay &guided) {
    std::vector<std::string> lines;
    for (const NewsLine &line : guided.shots.news)
        if (line.stepsLeft > 0) lines.push_back(line.text);
    return lines;
}

// A turned barrel and a charge let go: the unit's last shot holds that angle
// and charge, every position the shell flew through, and where it ended;
// the next unit's turn leaves it, the same unit's next shot replaces it.
TEST_F(ShotHistoryTest, TheLastShotFollowsAScriptedShot) {
    startGuided();
    const Unit &shooter = world.team->units[0];
    hold(SDLK_RIGHT, true);
    for (int i = 0; i < 8; ++i) step(false);
    hold(SDLK_RIGHT, false);
    hold(SDLK_RETURN, true);
    for (int i = 0; i < 60; ++i) step(false);
    float charge = world.shotPower;
    const float aim = float(double(shooter.aimAngle) - std::atan2(double(shooter.x), double(shooter.y)));
    EXPECT_GT(charge, 0.05f);
    hold(SDLK_RETURN, false);

    std::vector<std::pair<float, float>> flown;
    float endX = 0, endY = 0;
    for (int i = 0; i < 3000 && world.team->currentUnit == 0; ++i) {
        step(i % 3 == 0);
        if (world.shotPower != 0) charge = world.shotPower;  // the step of the release charges once more
        if (world.team->shell) flown.push_back({world.team->shell->x, world.team->shell->y});
        if (world.team->explosion) endX = world.team->explosion->x, endY = world.team->explosion->y;
    }
    const int next = world.team->currentUnit;
    ASSERT_NE(next, 0);
    ASSERT_FALSE(flown.empty());
    const LastShot &last = guided().shots.last[0];
    EXPECT_TRUE(last.fired);
    EXPECT_TRUE(last.ended);
    EXPECT_FLOAT_EQ(last.charge, charge);
    EXPECT_FLOAT_EQ(last.aim, aim);
    ASSERT_EQ(last.pointCount, int(flown.size()));
    for (size_t i = 0; i < flown.size(); ++i) {
        EXPECT_EQ(last.points[i][0], flown[i].first) << i;
        EXPECT_EQ(last.points[i][1], flown[i].second) << i;
    }
    if (endX != 0 || endY != 0) {
        EXPECT_EQ(last.endX, endX);
        EXPECT_EQ(last.endY, endY);
    } else {
        EXPECT_EQ(last.endX, flown.back().first);  // into the sea: where it was last seen
    }
    EXPECT_FALSE(guided().shots.last[next].fired);

    // The other units' turns pass: unit 1's path stays.
    if (world.team->units[0].health == 0) GTEST_SKIP() << "unit 1 did not survive to shoot again";
    for (int turn = 0; turn < 8 && world.team->currentUnit != 0; ++turn) {
        world.team->nextTurn();
        step(false);
    }
    ASSERT_EQ(world.team->currentUnit, 0);
    EXPECT_EQ(guided().shots.last[0].pointCount, int(flown.size()));
    hold(SDLK_RETURN, true);
    for (int i = 0; i < 20; ++i) step(false);
    hold(SDLK_RETURN, false);
    step(false);
    step(false);
    ASSERT_TRUE(world.team->shell);
    EXPECT_EQ(guided().shots.last[0].pointCount, 1);
    EXPECT_FALSE(guided().shots.last[0].ended);
    EXPECT_NEAR(guided().shots.last[0].charge, 0.02f, 1e-6);
}

// A shell brought down on a unit: the line says whose shot took whom.
TEST_F(ShotHistoryTest, AKillSaysWhoHitWhom) {
    struct Case {
        int target;
        const char *line;
    };
    const Case cases[] = {{2, "Unit 1 hit unit 3"}, {0, "Unit 1 hit itself"}};
    for (const Case &c : cases) {
        TearDown();
        SetUp();
        startGuided();
        hold(SDLK_RETURN, true);
        for (int i = 0; i < 20; ++i) step(false);
        hold(SDLK_RETURN, false);
        step(false);  // the key's release, drained
        step(false);  // the shot
        ASSERT_TRUE(world.team->shell);
        // Straight down onto the target from just above it.
        const Unit &target = world.team->units[c.target];
        Shell &s = *world.team->shell;
        s.x = target.x * 1.03f;
        s.y = target.y * 1.03f;
        s.vx = -target.x * 0.01f;
        s.vy = -target.y * 0.01f;
        for (int i = 0; i < 100 && !world.team->explosion; ++i) step(false);
        ASSERT_TRUE(world.team->explosion) << c.line;
        EXPECT_EQ(world.team->units[c.target].health, 0);
        const std::vector<std::string> news = shownNews(guided());
        EXPECT_NE(std::find(news.begin(), news.end(), std::string(c.line)), news.end()) << c.line;
        // Lines fade away in time.
        for (int i = 0; i < kNewsLineSteps; ++i) step(false);
        EXPECT_TRUE(shownNews(guided()).empty());
    }
}

// Watching the shots changes nothing: the same steps give the same world
// with the history kept or not.
TEST_F(ShotHistoryTest, WatchingChangesNothing) {
    auto play = [this](bool guidedOn) {
        if (guidedOn) startGuided();
        for (int i = 0; i < 600; ++i) {
            world.fireHeld = i >= 10 && i < 70;
            world.rightHeld = i < 15;
            runFrame();
            if (guidedOn) watchShots(guided().shots, false);
        }
        return hashWorld();
    };
    const uint64_t plain = play(false);
    TearDown();
    SetUp();
    EXPECT_EQ(play(true), plain);
}

}  // namespace
