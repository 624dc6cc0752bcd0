#pragma once

#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "combat/Team.h"
#include "shell/Random.h"
#include "shell/World.h"

// A zeroed World with a Team and an empty recording.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::reset();
        world = World();
        seedRandom(gameRandom, 1);
        world.team = new Team();
        fake::clearCalls();
    }
    void TearDown() override {
        delete world.team;
        world = World();
    }
};
