#include <functional>
#include <memory>
#include <vector>

#include <cstdio>
#include <string>

#include "ComputerFixture.h"
#include "StandInGame.h"
#include "app/ReplayRun.h"
#include "computer/ComputerPlayer.h"
#include "replay/WorldHash.h"

namespace {

constexpr uint32_t kUnits234 = 0b1110;  // the person plays unit 0 (the player's unit 1)
constexpr uint32_t kAllUnits = 0b1111;
constexpr int kMaxGameFrames = 100000;  // far more than any game of the computer's takes
// A world where the person's shot below, give or take a few frames of each
// key, leaves unit 0 alive until its next turn.
constexpr uint64_t kPersonSeed = 37;
// A world whose game of the computer against itself is short.
constexpr uint64_t kDemoSeed = 3;
// The person's shot: Left for so many frames, then Return (as in tests/e2e/computer.sh).
constexpr int kPersonTurnFrames = 20;
constexpr int kPersonChargeFrames = 40;
// Long enough for the computer to have answered a result itself, were it to.
constexpr int kResultSteps = 1000;

// A game with the computer at some units' keys, through the game's own step:
// a frame, then the drain of the keyboard (the stand-in's queue) with the
// computer's seat asked once a step.
class ComputerSourceTest : public ComputerTest {
protected:
    void start(uint64_t seed, uint32_t units, bool guided = false, const char *recordPath = nullptr) {
        makeWorld(seed);
        GameSetup setup;
        setup.seed = seed;
        setup.computerUnits = units;
        setup.guided = guided;
        setup.recordPath = recordPath;
        setup.generate = false;
        game = std::make_unique<StandInGame>(setup);
        computer = game->computer.get();
    }
    void TearDown() override {
        game.reset();
        ComputerTest::TearDown();
    }
    // Runs steps until `done` holds after one, or the game ends. False then.
    bool runUntil(const std::function<bool()> &done) {
        for (int i = 0; i < kMaxGameFrames; ++i) {
            if (!pass()) return false;
            if (done()) return true;
        }
        return false;
    }
    bool pass() {
        ++frames;
        return game->step(false);
    }
    int currentUnit() const { return world.team->currentUnit; }
    GuidedPlay &guided() { return game->guided; }

    std::unique_ptr<StandInGame> game;
    ComputerPlayer *computer = nullptr;
    int frames = 0;
};

TEST_F(ComputerSourceTest, APersonsShotThenTheComputersTurnsThenThePersonAgain) {
    start(kPersonSeed, kUnits234);
    // The person turns the barrel, charges and fires.
    fake::pushKey(SDL_KEYDOWN, SDLK_LEFT);
    for (int i = 0; i < kPersonTurnFrames; ++i) pass();
    fake::pushKey(SDL_KEYUP, SDLK_LEFT);
    fake::pushKey(SDL_KEYDOWN, SDLK_RETURN);
    for (int i = 0; i < kPersonChargeFrames; ++i) pass();
    EXPECT_GT(world.shotPower, 0.03f);
    fake::pushKey(SDL_KEYUP, SDLK_RETURN);
    ASSERT_TRUE(runUntil([] { return world.team->shell != nullptr; }));
    ASSERT_TRUE(runUntil([&] { return currentUnit() != 0; })) << "the game ended with the person's shot";

    // The person's keys during the computer's turns count for nothing: each
    // shot leaves with the barrel and the charge of the computer's plan.
    fake::pushKey(SDL_KEYDOWN, SDLK_LEFT);
    fake::pushKey(SDL_KEYDOWN, SDLK_RETURN);
    int computerShots = 0;
    const bool back = runUntil([&] {
        const Team &team = *world.team;
        if (team.shell && computer->plansMade() > computerShots && team.currentUnit != 0) {
            ++computerShots;
            EXPECT_EQ(team.units[team.currentUnit].aimAngle, computer->planner().plan().aim);
        }
        return team.currentUnit == 0 && !team.shotInFlight;
    });
    ASSERT_TRUE(back) << "unit 0's turn did not come back";
    EXPECT_GE(computer->plansMade(), 1);
    EXPECT_EQ(world.shotPower, 0.0f);  // nothing held over into the person's turn
}

// Return held down from the person's shot on, through its flight: nobody's
// charge, so the computer's unit fires only its own.
TEST_F(ComputerSourceTest, ReturnHeldThroughAFlightCarriesNoChargeIntoTheComputersTurn) {
    start(kPersonSeed, kUnits234);
    fake::pushKey(SDL_KEYDOWN, SDLK_RETURN);
    for (int i = 0; i < 30; ++i) pass();
    fake::pushKey(SDL_KEYUP, SDLK_RETURN);
    ASSERT_TRUE(runUntil([] { return world.team->shotInFlight != 0; }));
    fake::pushKey(SDL_KEYDOWN, SDLK_RETURN);  // held from here on
    ASSERT_TRUE(runUntil([&] {
        if (world.team->shotInFlight) {
            EXPECT_EQ(world.shotPower, 0.0f) << "frame " << frames;
        }
        return currentUnit() != 0;
    }));
    EXPECT_EQ(world.shotPower, 0.0f) << "a charge was carried into the computer's turn";
    ASSERT_TRUE(runUntil([] { return world.team->shotInFlight != 0; }));
    EXPECT_EQ(computer->plansMade(), 1);
    EXPECT_EQ(world.team->units[currentUnit()].aimAngle, computer->planner().plan().aim);
}

// The computer against itself to the end; then the inputs the game applied,
// played back with no computer, make the same game: a recording of it
// verifies without the computer.
TEST_F(ComputerSourceTest, TheComputerPlaysAWholeGameThatReplaysWithoutIt) {
    const std::string path = ::testing::TempDir() + "computer_game.vkr";
    start(kDemoSeed, kAllUnits, false, path.c_str());
    EXPECT_FALSE(runUntil([] { return false; }));
    ASSERT_TRUE(world.quitRequested) << "no end in " << kMaxGameFrames << " frames";
    EXPECT_LE(world.team->livingUnits(), 1);
    const uint64_t played = hashWorld();
    ::testing::internal::CaptureStdout();
    game->closeRecording();
    ::testing::internal::GetCapturedStdout();
    game.reset();
    endWorld();

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(verifyReplay(path.c_str()), kReplayMatches);
    char expected[64];
    std::snprintf(expected, sizeof expected, "frames %d hash %016llx\n", frames, (unsigned long long)played);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), expected);
    std::remove(path.c_str());
}

// A guided match of the computer against itself: once the round is
// decided the keys are the person's, so the result stays until the person
// presses Return, whichever unit fired last, and that press starts the next world.
TEST_F(ComputerSourceTest, AGuidedResultWaitsForThePersonsReturn) {
    start(kDemoSeed, kAllUnits, true);
    ASSERT_TRUE(runUntil([&] { return guided().match.phase != MatchPhase::Playing; }));
    ASSERT_EQ(guided().match.phase, MatchPhase::Result) << "no end in " << kMaxGameFrames << " steps";
    const int plans = computer->plansMade();
    for (int i = 0; i < kResultSteps; ++i) pass();
    EXPECT_EQ(guided().match.phase, MatchPhase::Result);
    EXPECT_EQ(computer->plansMade(), plans) << "the computer planned a shot behind the result";
    EXPECT_EQ(world.shotPower, 0.0f);

    fake::pushKey(SDL_KEYDOWN, SDLK_RETURN);
    pass();
    EXPECT_EQ(guided().match.phase, MatchPhase::Playing);
    EXPECT_EQ(guided().match.seed, kDemoSeed + 1);
    fake::pushKey(SDL_KEYUP, SDLK_RETURN);
    // The new world's first turn is the computer's again.
    EXPECT_TRUE(runUntil([] { return world.team->shotInFlight != 0; }));
    EXPECT_GT(computer->plansMade(), plans);
}

}  // namespace
