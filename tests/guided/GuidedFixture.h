#pragma once

// A generated world of a fixed seed on the recording stand-in, with guided
// play's pieces reset; the font is missing unless a test makes it present.
// The stand-in keeps no log (thousands of steps would fill it) unless a test
// asks for one with recordCalls().

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

#include "FakePlatform.h"
#include "StandInGame.h"
#include "combat/Team.h"
#include "guided/GuidedPlay.h"
#include "shell/Frame.h"
#include "shell/Random.h"
#include "shell/World.h"

constexpr uint64_t kTestSeed = 20261217;

class GuidedTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::reset();
        world = World();
        seedRandom(gameRandom, kTestSeed);
        generateWorld();
        fake::clearCalls();
        fake::config().recordCalls = false;
    }
    void TearDown() override {
        game.reset();
        freeWorld();
        world = World();
    }

    std::unique_ptr<StandInGame> game;

    static void recordCalls() { fake::config().recordCalls = true; }

    // Guided play over the world SetUp made, stepped through the game's own step.
    void startGuided(int rounds = 0) {
        GameSetup setup;
        setup.seed = kTestSeed;
        setup.guided = true;
        setup.rounds = rounds;
        setup.generate = false;
        game = std::make_unique<StandInGame>(setup);
        fake::clearCalls();
    }
    GuidedPlay &guided() { return game->guided; }
    bool step(bool drawn) { return game->step(drawn); }

    // Kills every unit but those listed (by index).
    static void leaveAlive(std::initializer_list<int> living) {
        for (int i = 0; i < world.team->unitCount; ++i) {
            bool keep = false;
            for (int j : living) keep = keep || j == i;
            world.team->units[i].health = keep ? 100 : 0;
        }
    }

    // A shell on a circular orbit far out, where nothing stops it.
    static void fireIntoOrbit() {
        ASSERT_TRUE(world.team->fire(0.05f));
        Shell &s = *world.team->shell;
        s.x = 0;
        s.y = 5;
        s.vx = float(std::sqrt(0.0001 / 5));
        s.vy = 0;
    }
};
