#include "GuidedFixture.h"
#include "replay/WorldHash.h"

namespace {

using MatchTest = GuidedTest;

uint64_t hashOfFreshWorld(uint64_t seed) {
    World saved = world;
    world = World();
    seedRandom(gameRandom, seed);
    generateWorld();
    const uint64_t hash = hashWorld();
    freeWorld();
    world = saved;
    return hash;
}

// The game ends as the rules end it: fewer than two alive, the shot over,
// and the quit asked for where the turn would pass.
void endRound(std::initializer_list<int> living) {
    for (int i = 0; i < world.team->unitCount; ++i) world.team->units[i].health = 0;
    for (int i : living) world.team->units[i].health = 100;
    world.quitRequested = 1;
}

void pressReturn() { world.fireHeld = 1; }
void releaseReturn() { world.fireHeld = 0; }

TEST_F(MatchTest, ResultThenANewWorldWithTheTallyKept) {
    Match match;
    startMatch(match, kTestSeed, 0);

    endRound({2});
    EXPECT_FALSE(updateMatch(match));
    EXPECT_EQ(match.phase, MatchPhase::Result);
    EXPECT_EQ(match.lastWinner, 2);
    EXPECT_EQ(world.quitRequested, 0);  // the program does not close

    pressReturn();
    EXPECT_FALSE(updateMatch(match));
    EXPECT_EQ(match.phase, MatchPhase::Playing);
    EXPECT_EQ(match.seed, kTestSeed + 1);
    EXPECT_EQ(world.fireHeld, 0);  // the press that started the round charges nothing
    EXPECT_EQ(hashWorld(), hashOfFreshWorld(kTestSeed + 1));

    endRound({});
    EXPECT_FALSE(updateMatch(match));
    EXPECT_EQ(match.lastWinner, -1);
    releaseReturn();
    updateMatch(match);
    pressReturn();
    updateMatch(match);
    EXPECT_EQ(match.seed, kTestSeed + 2);

    endRound({2});
    updateMatch(match);
    EXPECT_EQ(match.roundsPlayed, 3);
    EXPECT_EQ(match.wins[2], 2);
    EXPECT_EQ(match.wins[0] + match.wins[1] + match.wins[3], 0);
    EXPECT_EQ(match.noWinner, 1);

    world.quitRequested = 1;  // Escape on the result
    EXPECT_TRUE(updateMatch(match));
}

TEST_F(MatchTest, EscapeDuringPlayQuitsAtOnce) {
    struct Case {
        const char *when;
        std::initializer_list<int> living;
        int shotInFlight;
    };
    const Case cases[] = {
        {"two or more alive", {0, 1}, 0},
        {"the last blast still running", {0}, 1},
    };
    for (const Case &c : cases) {
        Match match;
        startMatch(match, kTestSeed, 0);
        endRound(c.living);
        world.team->shotInFlight = c.shotInFlight;
        EXPECT_TRUE(updateMatch(match)) << c.when;
        EXPECT_EQ(match.roundsPlayed, 0) << c.when;
    }
}

TEST_F(MatchTest, AReturnHeldIntoTheResultDoesNotSkipIt) {
    Match match;
    startMatch(match, kTestSeed, 0);
    pressReturn();  // charging through the last explosion
    world.shotPower = 0.05f;
    endRound({1});
    updateMatch(match);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(updateMatch(match));
    EXPECT_EQ(match.phase, MatchPhase::Result);
    EXPECT_EQ(world.shotPower, 0);  // letting go fires nothing
    releaseReturn();
    updateMatch(match);
    pressReturn();
    updateMatch(match);
    EXPECT_EQ(match.phase, MatchPhase::Playing);
}

TEST_F(MatchTest, TheLastRoundEndsTheMatch) {
    Match match;
    startMatch(match, kTestSeed, 2);
    for (int round = 1; round <= 2; ++round) {
        endRound({round});
        updateMatch(match);
        EXPECT_EQ(match.phase, MatchPhase::Result);
        releaseReturn();
        updateMatch(match);
        pressReturn();
        const bool over = updateMatch(match);
        EXPECT_EQ(over, round == 2) << "round " << round;
    }
    EXPECT_EQ(match.phase, MatchPhase::Over);
    EXPECT_EQ(match.wins[1], 1);
    EXPECT_EQ(match.wins[2], 1);
}

// Played through the frame: the last splash of a round shows the result,
// and the program goes on drawing.
TEST_F(MatchTest, TheRoundsEndInTheGameShowsTheResult) {
    startGuided();
    leaveAlive({0});
    world.quitRequested = 1;  // as the turn that found one unit alive left it
    step(true);
    EXPECT_EQ(guided().match.phase, MatchPhase::Result);
    EXPECT_FALSE(guided().ended);
    recordCalls();
    fake::clearCalls();
    step(true);
    EXPECT_EQ(fake::callsNamed("SDL_GL_SwapBuffers").size(), 1u);
}

}  // namespace
