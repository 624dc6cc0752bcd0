#include <cmath>
#include <cstdlib>

#include "ComputerFixture.h"
#include "computer/ShotChoices.h"
#include "shell/Frame.h"

namespace {

// A bare team; the unit under test is unit 0, placed by hand.
class ShotChoicesTest : public ComputerTest {
protected:
    void SetUp() override {
        endWorld();
        seedRandom(gameRandom, 1);
        world.team = new Team();
    }
    void TearDown() override {
        delete world.team;
        world.team = nullptr;
        ComputerTest::TearDown();
    }
    Unit &placeUnit(double theta, float aim) {
        Unit &unit = world.team->units[0];
        unit.x = float(0.98 * std::sin(theta));
        unit.y = float(0.98 * std::cos(theta));
        unit.aimAngle = aim;
        world.team->currentUnit = 0;
        return unit;
    }
};

struct AimCase {
    double theta;  // where the unit stands
    float aim;     // where its barrel points when the turn begins
};

class AimListTest : public ShotChoicesTest, public ::testing::WithParamInterface<AimCase> {};

// Every angle listed is where the arrow, held that many frames in the game,
// leaves the barrel; the list runs from one range end to the other, each
// angle once; and no angle the arrows reach is missing or reached sooner.
TEST_P(AimListTest, ListedTurnsLeaveTheBarrelThere) {
    const AimCase c = GetParam();
    Unit &unit = placeUnit(c.theta, c.aim);
    ShotChoices choices;
    choices.build(c.aim, unit.x, unit.y);
    ASSERT_GT(choices.aimCount(), 70);
    ASSERT_LT(choices.aimCount(), 80);

    for (int i = 0; i < choices.aimCount(); ++i) {
        const AimChoice &choice = choices.aimAt(i);
        if (i > 0) {
            EXPECT_LT(choices.aimAt(i - 1).aim, choice.aim);
        }
        unit.aimAngle = c.aim;
        for (int f = 0; f < std::abs(choice.turnFrames); ++f) turnAim(choice.turnFrames < 0 ? -kAimStep : kAimStep);
        EXPECT_EQ(unit.aimAngle, choice.aim) << "choice " << i << ", " << choice.turnFrames << " frames";
    }

    // Both range ends are there; outside the range only the barrel as it is, fired unturned.
    const double outward = std::atan2(double(unit.x), double(unit.y));
    const float low = turnedAim(-100, 0, unit.x, unit.y), high = turnedAim(100, 0, unit.x, unit.y);
    EXPECT_NEAR(low, outward - 1.0995574, 1e-6);
    EXPECT_NEAR(high, outward + 1.0995574, 1e-6);
    int ends = 0;
    for (int i = 0; i < choices.aimCount(); ++i) {
        const AimChoice &choice = choices.aimAt(i);
        ends += choice.aim == low || choice.aim == high;
        if (choice.aim < low || choice.aim > high) {
            EXPECT_EQ(choice.aim, c.aim);
            EXPECT_EQ(choice.turnFrames, 0);
        }
    }
    EXPECT_EQ(ends, 2);

    for (int direction : {-1, 1}) {
        unit.aimAngle = c.aim;
        for (int frames = 1; frames <= 80; ++frames) {
            turnAim(direction * kAimStep);
            int found = -1;
            for (int i = 0; i < choices.aimCount(); ++i)
                if (choices.aimAt(i).aim == unit.aimAngle) found = i;
            ASSERT_NE(found, -1) << frames << " frames " << (direction < 0 ? "left" : "right");
            EXPECT_LE(std::abs(choices.aimAt(found).turnFrames), frames);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Units, AimListTest,
                         ::testing::Values(AimCase{0.3, 0.0f},     // barrel inside the range
                                           AimCase{2.0, 0.0f},     // outside: the first frame lands on the lower end
                                           AimCase{-2.0, 0.0f},    // outside: on the upper end
                                           AimCase{3.1, 0.0f},     // the range reaches beyond pi
                                           AimCase{-0.5, -1.5995574f},  // barrel at the lower range end
                                           AimCase{1.0, 1.37f}));  // somewhere inside, off the grid of 0.03

// The charges are what Return held in the frame loop gathers, frame by frame,
// up to the cap in the 110th frame.
TEST_F(ShotChoicesTest, ChargesAreWhatTheFrameGathers) {
    ASSERT_EQ(ShotChoices::chargeFrameCount(), 110);
    world.fireHeld = 1;
    for (int frames = 1; frames <= 110; ++frames) {
        runFrame();
        EXPECT_EQ(ShotChoices::chargeAfter(frames), world.shotPower) << frames << " frames";
    }
    EXPECT_EQ(ShotChoices::chargeAfter(110), 0.11f);
}

}  // namespace
