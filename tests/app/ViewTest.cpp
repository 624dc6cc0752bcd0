// The view is this machine's alone: two games with the same keys and
// different mice (turning, zooming in and out) are the same game, in every
// way of playing, though what each player sees differs.

#include <gtest/gtest.h>

#include <vector>

#include "FakePlatform.h"
#include "StandInGame.h"
#include "replay/WorldHash.h"
#include "shell/World.h"

namespace {

constexpr int kSteps = 900;

struct Trace {
    std::vector<uint64_t> world, view;
};

// Seed 9's first shot and the turns after it; `mouse` moves and clicks the
// pointer at every step, far from the centre and with both buttons by turns.
Trace play(const GameSetup &setup, bool mouse) {
    fake::reset();
    fake::config().recordCalls = false;
    world = World();
    Trace run;
    {
        StandInGame game(setup);
        for (int step = 0; step < kSteps; ++step) {
            if (step == 5) fake::pushKey(SDL_KEYDOWN, SDLK_RIGHT);
            if (step == 25) fake::pushKey(SDL_KEYUP, SDLK_RIGHT);
            if (step == 30) fake::pushKey(SDL_KEYDOWN, SDLK_RETURN);
            if (step == 100) fake::pushKey(SDL_KEYUP, SDLK_RETURN);
            if (mouse) {
                SDL_Event motion = {};
                motion.type = SDL_MOUSEMOTION;
                const Uint8 buttons = step % 90 < 30 ? SDL_BUTTON_RMASK : step % 90 < 50 ? SDL_BUTTON_LMASK : 0;
                fake::pushEventWithPointer(motion, 500 + (step * 37) % 301 - 150, 500, buttons);
            }
            const bool on = game.step(step % 3 == 0);
            run.world.push_back(hashWorld());
            run.view.push_back(hashView());
            if (!on) break;
        }
    }
    freeWorld();
    world = World();
    return run;
}

TEST(ViewTest, DifferentMiceThenTheSameKeysMakeTheSameGame) {
    struct Case {
        const char *name;
        bool guided;
        uint32_t computerUnits;
    };
    const Case cases[] = {{"classic", false, 0}, {"guided", true, 0}, {"with the computer", false, 0b1110},
                          {"guided with the computer", true, 0b1110}};
    for (const Case &c : cases) {
        GameSetup setup;
        setup.seed = 9;
        setup.options = true;
        setup.guided = c.guided;
        setup.computerUnits = c.computerUnits;
        const Trace still = play(setup, false), moved = play(setup, true);
        ASSERT_EQ(still.world.size(), moved.world.size()) << c.name;
        for (size_t i = 0; i < still.world.size(); ++i)
            ASSERT_EQ(still.world[i], moved.world[i]) << c.name << ", step " << i;
        EXPECT_NE(still.view.back(), moved.view.back()) << c.name << ": the mice should have moved the view";
    }
}

}  // namespace
