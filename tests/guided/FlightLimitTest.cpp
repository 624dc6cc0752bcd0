#include <cmath>

#include "GuidedFixture.h"

namespace {

using FlightLimitTest = GuidedTest;

// A shell on an orbit that never comes down leaves play after its 2200th
// move, and the turn passes as after a splash, or the round ends.
TEST_F(FlightLimitTest, AShellThatNeverLandsPassesTheTurn) {
    struct Case {
        std::initializer_list<int> living;
        int nextUnit;
        bool roundEnds;
    };
    const Case cases[] = {
        {{0, 1, 2, 3}, 1, false},
        {{0, 2}, 2, false},
        {{0}, 0, true},  // the shooter alone: fewer than two live
    };
    for (const Case &c : cases) {
        TearDown();
        SetUp();
        startGuided();
        leaveAlive(c.living);
        fireIntoOrbit();
        // This step's controls see the shell before its first move, as a
        // shell fired by the keys is.
        step(true);
        for (int move = 1; move < kFlightLimitSteps; ++move) {
            step(false);
            ASSERT_TRUE(world.team->shell) << "dropped after " << move << " moves";
        }
        step(true);
        EXPECT_FALSE(world.team->shell);
        EXPECT_EQ(world.team->shotInFlight, 0);
        EXPECT_EQ(world.team->currentUnit, c.nextUnit);
        EXPECT_EQ(guided().flightLimit.noticeSteps, kFlightLimitNoticeSteps);
        EXPECT_EQ(guided().match.phase, c.roundEnds ? MatchPhase::Result : MatchPhase::Playing);
        EXPECT_FALSE(guided().ended);
        // The reason shows for its couple of seconds, then goes.
        for (int i = 0; i < kFlightLimitNoticeSteps; ++i) step(false);
        EXPECT_EQ(guided().flightLimit.noticeSteps, 0);
    }
}

TEST_F(FlightLimitTest, ShellsThatLandAreLeftAlone) {
    startGuided();
    FlightLimit limit;
    world.team->fire(0.05f);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(applyFlightLimit(limit, *world.team));
    EXPECT_EQ(limit.stepsFlown, 10);
    world.team->shell.reset();
    EXPECT_FALSE(applyFlightLimit(limit, *world.team));
    EXPECT_EQ(limit.stepsFlown, 0);  // the next shell is counted afresh
}

}  // namespace
