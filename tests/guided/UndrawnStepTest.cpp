#include <string>
#include <vector>

#include "GuidedFixture.h"
#include "replay/WorldHash.h"
#include "guided/UndrawnStep.h"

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
Trace play(StandInGame &game, int drawEvery, UndrawnMethod method) {
    setUndrawnMethod(method);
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
    const Trace drawn = play(*game, 1, UndrawnMethod::Scissor);
    const int turnReached = world.team->currentUnit;
    for (int drawEvery : {4, 1000}) {
        for (UndrawnMethod method : {UndrawnMethod::Scissor, UndrawnMethod::DisplayList}) {
            TearDown();
            SetUp();
            startGuided();
            const Trace undrawn = play(*game, drawEvery, method);
            ASSERT_EQ(undrawn.hashes.size(), drawn.hashes.size());
            for (size_t i = 0; i < drawn.hashes.size(); ++i) {
                ASSERT_EQ(undrawn.hashes[i], drawn.hashes[i]) << "step " << i << ", one in " << drawEvery << " drawn";
                ASSERT_EQ(undrawn.phases[i], drawn.phases[i]) << "step " << i;
            }
        }
    }
    EXPECT_NE(turnReached, 0) << "the script should have passed a turn";
}

TEST_F(UndrawnStepTest, AnUndrawnStepWritesNoPixelAndShowsNothing) {
    struct Case {
        UndrawnMethod method;
        std::vector<std::string> opening, closing;
    };
    const Case cases[] = {
        {UndrawnMethod::Scissor, {"glEnable(3089)", "glScissor(0, 0, 0, 0)", "glClear(16640)"}, {"glDisable(3089)"}},
        {UndrawnMethod::DisplayList, {"glGenLists(1)", "glNewList(1, 4864)", "glClear(16640)"}, {"glEndList()"}},
    };
    recordCalls();
    for (const Case &c : cases) {
        startGuided();
        setUndrawnMethod(c.method);
        step(false);
        const std::vector<std::string> calls = fake::describeAll(fake::calls());
        ASSERT_GT(calls.size(), c.opening.size());
        EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + long(c.opening.size())), c.opening);
        const size_t end = std::find(calls.begin(), calls.end(), c.closing.front()) - calls.begin();
        ASSERT_LT(end, calls.size());
        for (size_t i = 0; i < end; ++i) EXPECT_NE(calls[i], "SDL_GL_SwapBuffers()");
        EXPECT_EQ(calls[end - 1], "SDL_WarpMouse(500, 500)");  // the frame's last call, inside the discard
        game.reset();
        releaseUndrawnStep();
    }
    setUndrawnMethod(UndrawnMethod::Scissor);
}

}  // namespace
