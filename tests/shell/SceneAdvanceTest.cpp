#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "combat/Team.h"
#include "replay/WorldHash.h"
#include "shell/Random.h"
#include "shell/SceneAdvance.h"
#include "shell/World.h"
#include "sound/SoundBank.h"
#include "world/Clouds.h"
#include "world/OceanRim.h"
#include "world/Sky.h"
#include "world/TriangleSet.h"

namespace {

// The scene part of runFrame, as a drawn frame makes it.
void drawScene() {
    drawSky();
    drawRim();
    world.team->frame();
    drawTriangleSets();
    drawClouds();
}

// One shot of a scripted game: the current unit's barrel turned `offset`
// radians from its outward direction, fired with `power`.
struct Shot {
    float offset;
    float power;
};

// How a copy of the world takes its steps: every one drawn; none drawn, the
// clouds' outlines brought up to date after each; or one in kComparedEvery
// drawn, the outlines of the others left for the drawn step to catch up.
enum class Steps { Drawn, Advanced, Mixed };
constexpr int kComparedEvery = 7;  // these steps' drawing is compared too

struct Trace {
    std::vector<uint64_t> hashes;      // the world after each step; 0 where the outlines lag
    std::vector<std::string> effects;  // each step's effects in order, by file name
    std::vector<uint64_t> drawings;    // the GL calls of each compared step that is drawn, as a hash
    size_t advancedGlCalls = 0;        // GL calls made by advanceScene
    bool quit = false;
};

bool isGl(const fake::Call &c) { return c.name.compare(0, 2, "gl") == 0; }

// The GL calls logged, names and arguments, bit for bit.
uint64_t glFingerprint() {
    uint64_t h = 1469598103934665603ull;
    auto add = [&h](uint64_t word) { h = (h ^ word) * 1099511628211ull; };
    for (const fake::Call &c : fake::calls()) {
        if (!isGl(c)) continue;
        add(std::hash<std::string>()(c.name));
        for (double a : c.args) {
            uint64_t bits;
            std::memcpy(&bits, &a, sizeof bits);
            add(bits);
        }
    }
    return h;
}

std::string effectsIn(const std::vector<fake::Call> &calls) {
    std::string out;
    for (const fake::Call &c : calls)
        if (c.name == "Mix_PlayChannelTimed") out += c.text + " ";
    return out;
}

// Plays the script on a fresh world of `seed`: a shot whenever none is under
// way, until the script is spent and the last blast is over, or the game ends.
Trace play(uint64_t seed, const std::vector<Shot> &shots, Steps steps) {
    freeWorld();
    fake::reset();
    world = World();  // sound on
    loadSoundBank();  // a played chunk reads as its file name
    seedRandom(gameRandom, seed);
    generateWorld();

    Trace trace;
    size_t next = 0;
    for (int step = 0; step < 20000; ++step) {
        Team &team = *world.team;
        if (!team.shotInFlight) {
            if (next == shots.size()) break;
            Unit &unit = team.units[team.currentUnit];
            unit.aimAngle = float(std::atan2(double(unit.x), double(unit.y)) + shots[next].offset);
            EXPECT_TRUE(team.fire(shots[next].power));
            ++next;
        }

        const bool compared = step % kComparedEvery == 0;
        const bool drawn = steps == Steps::Drawn || (steps == Steps::Mixed && compared);
        // A drawn step's thousands of GL calls are logged only where compared.
        fake::config().recordOnly = drawn && !compared ? "Mix_" : "";
        fake::clearCalls();  // the shot's own sound is the script's, not the scene's
        if (drawn) {
            drawScene();
            if (compared) trace.drawings.push_back(glFingerprint());
        } else {
            advanceScene();
            for (const fake::Call &c : fake::calls()) trace.advancedGlCalls += isGl(c);
        }
        trace.effects.push_back(effectsIn(fake::calls()));

        if (steps == Steps::Advanced) catchUpCloudOutlines();
        trace.hashes.push_back(drawn || steps == Steps::Advanced ? hashWorld() : 0);
        if (world.quitRequested) {
            trace.quit = true;
            break;
        }
    }
    return trace;
}

class SceneAdvanceTest : public ::testing::Test {
protected:
    void TearDown() override {
        freeWorld();
        world = World();
        fake::reset();
    }
};

// A world stepped without drawing is the same world as the drawn one, at
// every step: tree bounces, rock strikes, kills, a splash, turns and the
// game's end, the same random draws and the same effects in the same order,
// and not one GL call. A step drawn after undrawn ones draws exactly what the
// drawn game draws.
TEST_F(SceneAdvanceTest, AStepWithoutDrawingChangesTheWorldAsADrawnOne) {
    struct Case {
        uint64_t seed;
        std::vector<Shot> shots;
    };
    const Case cases[] = {
        // A self-kill through the trees, a splash into its crater, a kill, a long bounce.
        {20261217, {{-1.0f, 0.02f}, {-0.5f, 0.07f}, {0.3f, 0.05f}, {1.05f, 0.03f}}},
        // Kills to the game's end, the last one of two units at once.
        {1, {{0.8f, 0.04f}, {-0.5f, 0.06f}, {0, 0.1f}, {1.0f, 0.02f}}},
        {1766000000, {{0.2f, 0.03f}, {-0.9f, 0.05f}, {1.09f, 0.08f}, {-0.4f, 0.02f}}},
    };
    std::string effects;  // every effect any case played, to show the scripts cover them
    for (const Case &c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        const Trace drawn = play(c.seed, c.shots, Steps::Drawn);
        for (Steps steps : {Steps::Advanced, Steps::Mixed}) {
            const Trace other = play(c.seed, c.shots, steps);
            const char *way = steps == Steps::Advanced ? "undrawn" : "one in 7 drawn";
            ASSERT_EQ(other.hashes.size(), drawn.hashes.size()) << way;
            for (size_t i = 0; i < drawn.hashes.size(); ++i) {
                if (other.hashes[i]) {
                    ASSERT_EQ(other.hashes[i], drawn.hashes[i]) << way << ", step " << i;
                }
                ASSERT_EQ(other.effects[i], drawn.effects[i]) << way << ", step " << i;
            }
            if (steps == Steps::Mixed) {
                EXPECT_EQ(other.drawings, drawn.drawings) << way;
            }
            EXPECT_EQ(other.advancedGlCalls, 0u) << way;
            EXPECT_EQ(other.quit, drawn.quit) << way;
        }
        for (const std::string &e : drawn.effects) effects += e;
    }
    for (const char *effect : {"Strom", "Imploze.wav", "Potlesk.wav", "Voda.wav"})
        EXPECT_NE(effects.find(effect), std::string::npos) << "no case played " << effect;
}

}  // namespace
