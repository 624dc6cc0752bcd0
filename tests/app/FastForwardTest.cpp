// Fast-forward in guided play against the computer: once the person's last
// unit is out, F takes the computers' turns many steps a picture, and the
// world is the one the steady pace makes, step for step.

#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "StandInGame.h"
#include "app/FastForward.h"
#include "app/Loop.h"
#include "combat/Team.h"
#include "replay/WorldHash.h"
#include "shell/World.h"

namespace {

constexpr uint64_t kSeed = 5;
constexpr int kMaxSteps = 200000;

class FastForwardTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::reset();
        fake::config().recordCalls = false;
        world = World();
    }
    void TearDown() override {
        game.reset();
        freeWorld();
        world = World();
        fake::reset();
    }
    // The computer at units 2 to 4, easy so that the round lasts; the
    // person's unit 1 out before its first turn.
    void start() {
        if (game) {
            game.reset();
            freeWorld();
            world = World();
        }
        GameSetup setup;
        setup.seed = kSeed;
        setup.options = true;
        setup.guided = true;
        setup.computerUnits = 0xE;
        setup.level = Level::Easy;
        game = std::make_unique<StandInGame>(setup);
        world.team->units[0].health = 0;
        world.team->currentUnit = 1;
    }
    bool roundOver() const { return game->guided.match.phase != MatchPhase::Playing; }

    std::unique_ptr<StandInGame> game;
};

TEST_F(FastForwardTest, TheComputersTurnsGoFasterToTheSameWorld) {
    // Fast-forwarded: F once the computers play on alone, then the loop's
    // batches to the round's end.
    start();
    game->step();
    ASSERT_TRUE(computersPlayOn(game->session));
    fake::pushKey(SDL_KEYDOWN, SDLK_f);
    fake::pushKey(SDL_KEYUP, SDLK_f);
    game->step();
    ASSERT_TRUE(game->fastForward.on());
    int fastBatches = 0;
    while (!roundOver() && game->session.step < kMaxSteps) {
        const long pictures = game->session.picturesShown;
        const int before = game->session.step;
        const bool fast = game->fastForward.on();
        ASSERT_TRUE(runDueSteps(game->session));
        if (fast) {
            ++fastBatches;
            EXPECT_EQ(game->session.step - before, kFastForwardStepsPerPicture);
            EXPECT_EQ(game->session.picturesShown - pictures, 1);
        }
        // The last kill's blast and the result at the steady pace again.
        if (world.team->livingUnits() < 2) {
            EXPECT_FALSE(game->fastForward.on());
        }
    }
    ASSERT_TRUE(roundOver()) << "the round did not end in " << kMaxSteps << " steps";
    const int steps = game->session.step;
    const uint64_t hash = hashWorld();
    EXPECT_GT(fastBatches * kFastForwardStepsPerPicture, steps / 2);

    // Steady: every step drawn, to the same step.
    start();
    while (game->session.step < steps) ASSERT_TRUE(game->step());
    EXPECT_TRUE(roundOver());
    EXPECT_EQ(hashWorld(), hash);
}

// While the person still has a unit standing, F does nothing; a pause ends
// the fast-forward, and so does F again.
TEST_F(FastForwardTest, OnlyOnceThePersonIsOut) {
    start();
    world.team->units[0].health = 1;
    for (int i = 0; i < 3; ++i) game->step();
    EXPECT_FALSE(computersPlayOn(game->session));
    fake::pushKey(SDL_KEYDOWN, SDLK_f);
    game->step();
    EXPECT_FALSE(game->fastForward.on());

    start();
    game->step();
    fake::pushKey(SDL_KEYDOWN, SDLK_f);
    game->step();
    ASSERT_TRUE(game->fastForward.on());
    fake::pushKey(SDL_KEYDOWN, SDLK_p);
    game->step();
    EXPECT_TRUE(game->session.paused);
    EXPECT_FALSE(game->fastForward.on());
    fake::pushKey(SDL_KEYDOWN, SDLK_p);
    game->step();
    EXPECT_FALSE(game->fastForward.on()) << "asked again after a pause";
    fake::pushKey(SDL_KEYDOWN, SDLK_f);
    game->step();
    EXPECT_TRUE(game->fastForward.on());
    fake::pushKey(SDL_KEYDOWN, SDLK_f);
    game->step();
    EXPECT_FALSE(game->fastForward.on());
}

}  // namespace
