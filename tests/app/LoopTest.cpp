// The one loop and its pacings, and the classic start's step, which must be
// the game's own pass of its loop call for call: the frame with its 8 ms
// rest, then the drain.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakePlatform.h"
#include "StandInGame.h"
#include "app/Loop.h"
#include "shell/Events.h"
#include "shell/Frame.h"
#include "shell/Random.h"
#include "shell/World.h"

namespace {

constexpr uint64_t kSeed = 11;

class LoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::reset();
        world = World();
    }
    void TearDown() override {
        freeWorld();
        world = World();
        fake::reset();
    }
};

// The same world twice: once by the game's own pass (runFrame, then the
// drain), once by the classic session's step; the same calls in the same order.
TEST_F(LoopTest, TheClassicStepIsTheGamesOwnPassCallForCall) {
    auto events = [] {
        fake::pushKey(SDL_KEYDOWN, SDLK_RETURN);
        SDL_Event motion = {};
        motion.type = SDL_MOUSEMOTION;
        fake::pushEventWithPointer(motion, 520, 480, SDL_BUTTON_RMASK);
    };
    seedRandom(gameRandom, kSeed);
    generateWorld();
    fake::clearCalls();
    for (int i = 0; i < 3; ++i) {
        runFrame();
        if (i == 1) events();
        drainEvents();
    }
    const std::vector<std::string> own = fake::describeAll(fake::calls());
    freeWorld();
    world = World();
    fake::reset();

    {
        StandInGame game(GameSetup{kSeed});
        fake::clearCalls();
        for (int i = 0; i < 3; ++i) {
            if (i == 1) events();
            game.step();
        }
        EXPECT_EQ(fake::describeAll(fake::calls()), own);
    }
}

// A pacing that counts the batches it gives and ends the session after a few.
class CountingPacing : public Pacing {
public:
    explicit CountingPacing(std::vector<StepBatch> batches) : batches_(std::move(batches)) {}
    StepBatch nextBatch() override { return given_ < batches_.size() ? batches_[given_++] : StepBatch{0, false}; }
    size_t given() const { return given_; }

private:
    std::vector<StepBatch> batches_;
    size_t given_ = 0;
};

TEST_F(LoopTest, TheLoopTakesEachBatchWithOnlyItsLastStepDrawn) {
    StandInGame game(GameSetup{kSeed});
    fake::config().recordCalls = true;
    CountingPacing pacing({{3, true}, {0, true}, {2, false}, {1, true}});
    game.session.pacing = &pacing;
    fake::clearCalls();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(runDueSteps(game.session));
    EXPECT_EQ(game.session.step, 6);
    EXPECT_EQ(game.session.picturesShown, 2);  // the first batch's last step and the last batch's
    EXPECT_EQ(fake::callsNamed("SDL_GL_SwapBuffers").size(), 2u);
    EXPECT_EQ(fake::callsNamed("SDL_Delay").size(), 0u);  // this pacing rests nowhere

    // The loop ends with the session, in the middle of a batch.
    CountingPacing more({{50, true}});
    game.session.pacing = &more;
    fake::pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    runLoop(game.session);
    EXPECT_TRUE(game.session.ended);
    EXPECT_EQ(game.session.step, 7);
}

TEST_F(LoopTest, PacingsGiveTheirBatchesAndRests) {
    struct Case {
        const char *name;
        Pacing *pacing;
        StepBatch first;
        size_t rests;  // SDL_Delay calls a step makes
    };
    FrameRestPacing classic, fast(FrameRestPacing::kClassicRestMs / 16);
    StepClockPacing clock(false);
    UnpacedPacing unpaced;
    const Case cases[] = {
        {"classic", &classic, {1, true}, 1},
        {"a replay at 16 times", &fast, {1, true}, 0},
        {"the step clock", &clock, {1, true}, 0},
        {"unpaced", &unpaced, {UnpacedPacing::kStepsPerBatch, false}, 0},
    };
    for (const Case &c : cases) {
        const StepBatch first = c.pacing->nextBatch();
        EXPECT_EQ(first.steps, c.first.steps) << c.name;
        EXPECT_EQ(first.drawLast, c.first.drawLast) << c.name;
        fake::reset();
        c.pacing->restAfterFrame();
        EXPECT_EQ(fake::callsNamed("SDL_Delay").size(), c.rests) << c.name;
    }
}

}  // namespace
