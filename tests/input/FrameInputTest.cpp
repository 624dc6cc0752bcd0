/*
 * Packs scripted mouse reads into a FrameInput through addMouseRead and checks how they are
 * grouped: reads in a row with the same distance and buttons share one counted run. A table of
 * cases compares the runs built from short sequences. The remaining tests reach the limit on one
 * run's count and the limit on the number of runs, then check what sameFrameInput compares. Every
 * input is cleared with clearFrameInput before its first read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "input/FrameInput.h"

namespace {

struct Read {
    int dx;
    uint8_t buttons;
};

struct RunCase {
    const char *name;
    std::vector<Read> reads;
    std::vector<MouseReads> runs;
};

class RunTest : public ::testing::TestWithParam<RunCase> {};

// A read can only join the run just before it: -3, 2, -3 makes three runs, although the first and
// last are equal.
TEST_P(RunTest, EqualReadsInARowShareARun) {
    FrameInput input;
    clearFrameInput(input);
    for (const Read &r : GetParam().reads) ASSERT_TRUE(addMouseRead(input, r.dx, r.buttons));
    // Checked with an assertion because the loop below indexes the expected list by
    // input.runCount.
    ASSERT_EQ(input.runCount, int(GetParam().runs.size()));
    for (int i = 0; i < input.runCount; ++i) {
        EXPECT_EQ(input.runs[i].dx, GetParam().runs[i].dx) << "run " << i;
        EXPECT_EQ(input.runs[i].buttons, GetParam().runs[i].buttons) << "run " << i;
        EXPECT_EQ(input.runs[i].count, GetParam().runs[i].count) << "run " << i;
    }
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Reads, RunTest,
    ::testing::Values(RunCase{"None", {}, {}}, RunCase{"One", {{0, 0}}, {{0, 0, 1}}},
                      RunCase{"ThreeEqual", {{4, 1}, {4, 1}, {4, 1}}, {{4, 1, 3}}},
                      // Same distance, other buttons: the zoom differs, so a run of its own.
                      RunCase{"ButtonsChange", {{4, 1}, {4, 0}, {4, 0}}, {{4, 1, 1}, {4, 0, 2}}},
                      RunCase{"BackAndForth", {{-3, 0}, {2, 0}, {-3, 0}}, {{-3, 0, 1}, {2, 0, 1}, {-3, 0, 1}}}),
    [](const ::testing::TestParamInfo<RunCase> &info) { return std::string(info.param.name); });

TEST(FrameInputTest, ARunThatIsFullStartsAnother) {
    FrameInput input;
    clearFrameInput(input);
    // The first kMaxEqualReads reads fill run 0 and the two left over go into run 1.
    for (int i = 0; i < kMaxEqualReads + 2; ++i) ASSERT_TRUE(addMouseRead(input, 7, 0));
    ASSERT_EQ(input.runCount, 2);
    EXPECT_EQ(input.runs[0].count, kMaxEqualReads);
    EXPECT_EQ(input.runs[1].count, 2);
    EXPECT_EQ(mouseReadCount(input), long(kMaxEqualReads) + 2);
}

TEST(FrameInputTest, AFullListTakesNoNewRunButStillCountsEqualReads) {
    FrameInput input;
    clearFrameInput(input);
    // Each distance differs from the one before, so every read uses up a run and the last run
    // holds kMaxMouseRuns - 1.
    for (int i = 0; i < kMaxMouseRuns; ++i) ASSERT_TRUE(addMouseRead(input, i, 0));
    EXPECT_TRUE(addMouseRead(input, kMaxMouseRuns - 1, 0));
    // This read differs from the last run and would need a new one. The refusal leaves the totals
    // as they were.
    EXPECT_FALSE(addMouseRead(input, -1, 0));
    EXPECT_EQ(input.runCount, kMaxMouseRuns);
    EXPECT_EQ(mouseReadCount(input), kMaxMouseRuns + 1);
}

TEST(FrameInputTest, SameInputComparesKeysQuitPartsAndReadsButNotTheHeight) {
    FrameInput a;
    clearFrameInput(a);
    addMouseRead(a, 3, 1);
    FrameInput b = a;
    b.lastReadY = 17;
    EXPECT_TRUE(sameFrameInput(a, b));
    // Each change is made to a fresh copy of a, so no difference can hide behind an earlier one.
    const auto differs = [&](void (*change)(FrameInput &)) {
        FrameInput c = a;
        change(c);
        return !sameFrameInput(a, c);
    };
    EXPECT_TRUE(differs([](FrameInput &c) { c.left = true; }));
    EXPECT_TRUE(differs([](FrameInput &c) { c.right = true; }));
    EXPECT_TRUE(differs([](FrameInput &c) { c.fire = true; }));
    EXPECT_TRUE(differs([](FrameInput &c) { c.quit = true; }));
    EXPECT_TRUE(differs([](FrameInput &c) { c.more = true; }));
    EXPECT_TRUE(differs([](FrameInput &c) { c.runs[0].count = 2; }));
    EXPECT_TRUE(differs([](FrameInput &c) { c.runs[0].dx = -3; }));
    EXPECT_TRUE(differs([](FrameInput &c) { c.runs[0].buttons = 4; }));
    EXPECT_TRUE(differs([](FrameInput &c) { c.runCount = 0; }));
}

}  // namespace
