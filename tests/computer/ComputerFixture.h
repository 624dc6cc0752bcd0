#pragma once

// Generated worlds for the computer's tests, and the frame loop driven by the
// keys the computer holds, set the way the keyboard's events set them.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "combat/Team.h"
#include "computer/ComputerPlayer.h"
#include "shell/Random.h"
#include "shell/World.h"

class ComputerTest : public ::testing::Test {
protected:
    void TearDown() override { endWorld(); }

    // The world of a seed as main makes it, with the sound bank loaded so that
    // a sound played shows by name. Long games record no calls.
    static void makeWorld(uint64_t seed, bool recordCalls = false);
    static void endWorld();
};

// One frame of the game with these keys held.
void playFrame(const HeldKeys &keys);

// A frame's keys in one letter: L, R, F (Return), '.' for none, '?' for more than one.
char keyLetter(const HeldKeys &keys);

// The computer at the keys of some units of a world, one frame at a time.
struct ComputerGame {
    ComputerGame(uint64_t seed, Level level, uint32_t units = 0xF, int stepsPerFrame = kThinkStepsPerFrame);

    // Asks the computer for its keys and runs the frame with them. Before the
    // frame runs, `planMade` and `fires` tell what this frame is: the one in
    // which a plan was finished, the one whose release fires the shot.
    void askKeys();
    void runAskedFrame();
    bool over() const { return world.quitRequested != 0; }

    ComputerPlayer player;
    HeldKeys keys;
    bool planMade = false;
    bool fires = false;
    int frames = 0;
    int shots = 0;
};

// Test names show the level by name.
inline void PrintTo(Level level, std::ostream *out) { *out << levelName(level); }

uint32_t livingMask();
