#include <string>
#include <vector>

#include "GuidedFixture.h"
#include "replay/WorldHash.h"

namespace {

using UndrawnStepTest = GuidedTest;

// A scripted game: aim, charge, fire, watch the flight and the blast, and
// the next turns, long enough for every kind of state change.
void scriptedInput(int step) {
    const int turn = step / 400, t = step % 400;
    world.leftHeld = t < 10 + 7 * turn;
    world.rightHeld = turn % 2 == 1 && t < 25;
    world.fireHeld = t >= 40 && t < 40 + 30 + 13 * turn;
}

struct Trace {
    std::vector<uint64_t> hashes;  // the world after each step
    std::vector<float> phases;     // the aim marker's, advanced in its drawing
};

// Steps the script with every `drawEvery`-th step drawn, the rest taken without drawing.
Trace play(StandInGame &game, int drawEvery) {
    Trace trace;
    for (int step = 0; step < 2400 && !game.guided.ended; ++step) {
        scriptedInput(step);
        game.step(step % drawEvery == 0);
        trace.hashes.push_back(hashWorld());
        trace.phases.push_back(world.team->aimMarker.phase);
    }
    return trace;
}

TEST_F(UndrawnStepTest, StepsTakenWithoutDrawingAreTheSameGame) {
    startGuided();
    const Trace drawn = play(*game, 1);
    const int turnReached = world.team->currentUnit;
    for (int drawEvery : {4, 1000}) {
        TearDown();
        SetUp();
        startGuided();
        const Trace undrawn = play(*game, drawEvery);
        ASSERT_EQ(undrawn.hashes.size(), drawn.hashes.size());
        for (size_t i = 0; i < drawn.hashes.size(); ++i) {
            ASSERT_EQ(undrawn.hashes[i], drawn.hashes[i]) << "step " << i << ", one in " << drawEvery << " drawn";
            ASSERT_EQ(undrawn.phases[i], drawn.phases[i]) << "step " << i;
        }
    }
    EXPECT_NE(turnReached, 0) << "the script should have passed a turn";
}

// Nothing of the picture: no GL call at all, nothing shown; the frame's
// controls, camera and pointer as ever, then the step's drain.
TEST_F(UndrawnStepTest, AnUndrawnStepMakesNoGlCallAndShowsNothing) {
    recordCalls();
    startGuided();
    step(false);
    const std::vector<std::string> calls = fake::describeAll(fake::calls());
    EXPECT_EQ(calls, (std::vector<std::string>{"SDL_WarpMouse(500, 500)", "SDL_PollEvent()"}));
}

}  // namespace
