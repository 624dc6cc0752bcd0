#pragma once

// A clean world for the combat tests: the recording stand-in reset, the sound
// bank loaded through it (so a played chunk reads as its file name), a fixed
// seed, and a Team whose units the tests place by hand.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakePlatform.h"
#include "combat/Team.h"
#include "shell/Random.h"
#include "shell/World.h"
#include "sound/SoundBank.h"
#include "world/Clouds.h"
#include "world/OceanRim.h"

class CombatTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = World();
        fake::reset();
        loadSoundBank();
        seedRandom(gameRandom, 20261217);
        team = new Team();
        world.team = team;
        fake::clearCalls();
    }

    void TearDown() override {
        delete team;
        world = World();
    }

    // Effects played since the last clearCalls(), by file name; the wind is not among them.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> out;
        for (const fake::Call &c : fake::callsNamed("Mix_PlayChannelTimed")) out.push_back(c.text);
        return out;
    }

    // Units alive at the given positions; the rest of the team dead far away.
    void placeUnit(int i, float x, float y, int health = 100) {
        team->units[i].x = x;
        team->units[i].y = y;
        team->units[i].health = health;
    }

    // A shell in flight, as Team::fire would leave it.
    Shell &launch(float x, float y, float vx, float vy) {
        team->shell.reset(new Shell());
        Shell &s = *team->shell;
        s.x = x;
        s.y = y;
        s.vx = vx;
        s.vy = vy;
        s.trail[0][0] = x;
        s.trail[0][1] = y;
        team->shotInFlight = 1;
        return s;
    }

    Team *team = nullptr;
};

// A clockwise triangle, so that its edges count as inside; grey corners.
inline ColorTriangle triangleAround(float cx, float cy, float size) {
    ColorTriangle t{};
    t.x0 = cx - size;
    t.y0 = cy - size;
    t.x1 = cx;
    t.y1 = cy + size;
    t.x2 = cx + size;
    t.y2 = cy - size;
    t.r0 = t.g0 = t.b0 = t.r1 = t.g1 = t.b1 = t.r2 = t.g2 = t.b2 = 0.5f;
    return t;
}

inline bool isRemoved(const ColorTriangle &t) {
    return t.x0 == 0 && t.y0 == 0 && t.x1 == 0 && t.y1 == 0 && t.x2 == 0 && t.y2 == 0;
}

// The GL_* mode of every glBegin since the last clearCalls(), in order.
inline std::vector<int> primitivesDrawn() {
    std::vector<int> out;
    for (const fake::Call &c : fake::callsNamed("glBegin")) out.push_back(int(c.args[0]));
    return out;
}
