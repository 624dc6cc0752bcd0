/*
 * Checks the step clock without real time: each test hands made-up elapsed seconds to stepsDue and
 * checks the steps it returns against the time the clock still owes or has dropped.
 */
#include <gtest/gtest.h>

#include "app/StepClock.h"

namespace {

// A fake clock: the display's pace is the time that passes between calls.
TEST(StepClockTest, StepsFollowRealTimeAtAnyDisplayRate) {
    struct Case {
        const char *display;
        double secondsPerPicture;
        int pictures;
        int minSteps, maxSteps;  // over the whole run
        int mostPerPicture;
    };
    // The first three runs each last ten seconds, 1100 steps at 110 a second; 1099 also passes
    // because summed fractions can end just short of the last step. At 30 pictures a second, 3.67
    // steps fall due per picture, so some take 4.
    const Case cases[] = {
        {"fast display: waits, one step a picture", 0.002, 5000, 1099, 1100, 1},
        {"the classic pace", 1 / 110.0, 1100, 1099, 1100, 1},
        {"30 pictures a second", 1 / 30.0, 300, 1099, 1100, 4},
        {"a slow one: the cap holds", 0.25, 40, 40 * kMaxStepsPerPicture, 40 * kMaxStepsPerPicture, kMaxStepsPerPicture},
    };
    for (const Case &c : cases) {
        StepClock clock;
        int steps = 0, most = 0;
        for (int i = 0; i < c.pictures; ++i) {
            const int n = stepsDue(clock, c.secondsPerPicture);
            steps += n;
            if (n > most) most = n;
        }
        EXPECT_GE(steps, c.minSteps) << c.display;
        EXPECT_LE(steps, c.maxSteps) << c.display;
        EXPECT_EQ(most, c.mostPerPicture) << c.display;
    }
}

TEST(StepClockTest, AStallIsForgottenNotOwed) {
    StepClock clock;
    EXPECT_EQ(stepsDue(clock, 3.0), kMaxStepsPerPicture);
    EXPECT_LT(clock.owedSeconds, kStepSeconds);
    // Time beyond the cap is moved to droppedSeconds, so what was run and what was dropped still
    // add up to the stall.
    EXPECT_NEAR(clock.droppedSeconds, 3.0 - kMaxStepsPerPicture * kStepSeconds, 1e-9);
    EXPECT_EQ(stepsDue(clock, 0), 0);  // no spiral: nothing left over to catch up
}

TEST(StepClockTest, WaitIsTheRestOfTheStep) {
    StepClock clock;
    EXPECT_DOUBLE_EQ(secondsUntilNextStep(clock), kStepSeconds);
    EXPECT_EQ(stepsDue(clock, kStepSeconds * 0.25), 0);
    EXPECT_NEAR(secondsUntilNextStep(clock), kStepSeconds * 0.75, 1e-12);
    EXPECT_EQ(stepsDue(clock, -1), 0);  // a clock that went back adds nothing
    // A quarter step was still owed, so 1.25 are due: one is given.
    EXPECT_EQ(stepsDue(clock, kStepSeconds), 1);
}

}  // namespace
