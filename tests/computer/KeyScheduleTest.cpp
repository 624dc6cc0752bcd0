#include <string>

#include "ComputerFixture.h"
#include "computer/KeySchedule.h"

namespace {

struct ScheduleCase {
    KeySchedule schedule;
    std::string frames;  // the keys of every frame, one letter each (keyLetter)
};

class KeyScheduleTest : public ::testing::TestWithParam<ScheduleCase> {};

// Wait, turn, pause, charge, then one frame with nothing held that fires;
// nothing at all after it.
TEST_P(KeyScheduleTest, FramesComeInOrderThenNothing) {
    const ScheduleCase &c = GetParam();
    ScheduledKeys keys;
    keys.start(c.schedule);
    EXPECT_EQ(keys.length(), int(c.frames.size()));
    std::string seen;
    for (size_t i = 0; i < c.frames.size(); ++i) {
        EXPECT_FALSE(keys.released());
        seen += keyLetter(keys.next());
    }
    EXPECT_EQ(seen, c.frames);
    EXPECT_TRUE(keys.released());
    EXPECT_EQ(keyLetter(keys.next()), '.');
    EXPECT_EQ(keyLetter(keys.next()), '.');
}

INSTANTIATE_TEST_SUITE_P(Schedules, KeyScheduleTest,
                         ::testing::Values(ScheduleCase{{2, -3, 1, 4}, "..LLL.FFFF."},
                                           ScheduleCase{{0, 2, 0, 1}, "RRF."},
                                           ScheduleCase{{1, 0, 2, 3}, "...FFF."},  // no turn
                                           ScheduleCase{{0, 0, 0, 110}, std::string(110, 'F') + "."}));

}  // namespace
