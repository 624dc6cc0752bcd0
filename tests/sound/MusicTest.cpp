/*
 * Checks how a music track is picked, started and replaced, with recorded mixer calls in place of
 * sound. The plain tests cover the arithmetic from a draw or a second to a track index. The
 * fixture tests follow the hand-over: the finished hook sets musicTrackEnded, and a later
 * switchTrackIfEnded call does the halting, freeing, loading and playing. The state lives in
 * globals, so SetUp puts world, both flags and the log back before each test.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "FakePlatform.h"
#include "shell/Random.h"
#include "shell/World.h"
#include "sound/Music.h"

namespace {

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::reset();
        world = World{};
        musicTrackEnded = false;
        musicRotationStopped = false;
        // Hooked after fake::reset, which drops the hook; the clearCalls below then takes this
        // registration out of the log.
        Mix_HookMusicFinished(onMusicFinished);
        fake::clearCalls();
    }

    // Starts a track and forgets the calls that did it.
    void startFirstTrack() {
        playRandomTrack();
        fake::clearCalls();
    }

    std::vector<std::string> mixerCalls() { return fake::describeAll(fake::callsStartingWith("Mix_")); }
};

bool isMusicTrack(const std::string &name) {
    for (const char *track : musicTracks)
        if (name == track) return true;
    return false;
}

TEST(MusicPick, TracksAreNamedForTheSoundMaker) {
    for (int i = 0; i < kMusicTrackCount; ++i)
        EXPECT_EQ(musicTracks[i], "Music/Track" + std::to_string(i + 1) + ".ogg");
}

TEST(MusicPick, DrawBoundaries) {
    struct Case {
        int r, index;
    };
    // The values fit r * 5 / 32767 rounded down: 13106 * 5 = 65530 is below 65534 and gives 1,
    // while 13107 * 5 = 65535 gives 2. Dividing by 32768 would leave 13107 at 1. The top draw,
    // 32767, comes out at 5 and so has to be held to index 4.
    const Case cases[] = {{0, 0},     {6553, 0},  {6554, 1},  {13106, 1}, {13107, 2}, {19660, 2},
                          {19661, 3}, {26213, 3}, {26214, 4}, {32766, 4}, {32767, 4}};
    for (const Case &c : cases) EXPECT_EQ(trackIndexForDraw(c.r), c.index) << "r = " << c.r;
}

TEST(MusicPick, EveryDrawNamesATrackWithTheStatedShares) {
    int count[kMusicTrackCount] = {};
    for (int r = 0; r <= kRandomMax; ++r) {
        int index = trackIndexForDraw(r);
        // ASSERT rather than EXPECT, because an index out of range must not reach count below.
        ASSERT_TRUE(index >= 0 && index < kMusicTrackCount) << "r = " << r << " gives " << index;
        ++count[index];
    }
    // The shares add up to 32768, one for each draw from 0 to 32767; index 1, for example, owns
    // 6554 to 13106, which is 6553 draws.
    const int expected[kMusicTrackCount] = {6554, 6553, 6554, 6553, 6554};
    for (int i = 0; i < kMusicTrackCount; ++i) EXPECT_EQ(count[i], expected[i]) << "track " << i;
}

TEST(MusicPick, UsesTheSecondDrawAfterSeedingWithTheSecond) {
    for (uint64_t seconds : {0ull, 1ull, 1797000000ull, 1797000001ull, 1797000002ull}) {
        Random expected;
        seedRandom(expected, seconds);
        // Discards the first draw, so that the comparison below is made with the second.
        nextRandom(expected);
        EXPECT_EQ(trackIndexForSecond(seconds), trackIndexForDraw(nextRandom(expected))) << seconds;
    }
}

TEST_F(MusicTest, PlayRandomTrackLoadsThisSecondsPickAndPlaysItOnce) {
    seedRandom(gameRandom, 12345);
    const Random before = gameRandom;

    // The second may change during the pick, so the clock is read on both sides and the track for
    // either reading is accepted.
    uint64_t first = uint64_t(std::time(nullptr));
    playRandomTrack();
    uint64_t last = uint64_t(std::time(nullptr));

    std::string track = fake::musicName(world.music);
    EXPECT_TRUE(track == musicTracks[trackIndexForSecond(first)] || track == musicTracks[trackIndexForSecond(last)])
        << track;
    EXPECT_EQ(mixerCalls(), (std::vector<std::string>{fake::describe({"Mix_LoadMUS", {}, track}),
                                                      fake::describe({"Mix_PlayMusic", {0}, track})}));
    EXPECT_EQ(gameRandom.state, before.state) << "a pick moved the game's random sequence";
}

TEST_F(MusicTest, TheHookOnlyRecordsTheEnd) {
    startFirstTrack();
    fake::finishMusic();
    // An empty log shows that the hook makes no platform call itself; it leaves the mixer work to
    // switchTrackIfEnded.
    EXPECT_TRUE(fake::calls().empty());
    EXPECT_TRUE(musicTrackEnded.load());
}

// Some mixers call the finished hook from Mix_HaltMusic too; one end of a
// track must still give exactly one switch, whichever kind runs the game.
TEST_F(MusicTest, OneEndSwitchesOnceInOrder) {
    for (bool haltCallsHook : {false, true}) {
        SCOPED_TRACE(haltCallsHook ? "halt calls the hook" : "halt is quiet");
        // Each round needs the full reset, since the one before leaves its track and settings
        // behind.
        SetUp();
        fake::config().haltMusicCallsHook = haltCallsHook;
        startFirstTrack();
        std::string old = fake::musicName(world.music);

        switchTrackIfEnded();
        EXPECT_TRUE(fake::calls().empty()) << "switched with no track ended";

        fake::finishMusic();
        switchTrackIfEnded();
        std::string next = fake::musicName(world.music);
        EXPECT_TRUE(isMusicTrack(next)) << next;
        EXPECT_EQ(mixerCalls(), (std::vector<std::string>{
                                    fake::describe({"Mix_HaltMusic", {}, ""}),
                                    fake::describe({"Mix_FreeMusic", {}, old}),
                                    fake::describe({"Mix_LoadMUS", {}, next}),
                                    fake::describe({"Mix_PlayMusic", {0}, next}),
                                }));

        fake::clearCalls();
        // With haltCallsHook on, the halt inside the switch fires the hook again; if that left the
        // flag set, one of these frames would switch a second time.
        for (int frame = 0; frame < 3; ++frame) switchTrackIfEnded();
        EXPECT_TRUE(fake::calls().empty()) << "one end switched more than once";

        fake::finishMusic();
        switchTrackIfEnded();
        EXPECT_EQ(fake::callsNamed("Mix_PlayMusic").size(), 1u) << "the next end was lost";
    }
}

// Once the player or the game has asked to quit, the loop still passes the
// switch once before shutdown: no new track may be loaded or started there.
TEST_F(MusicTest, NoSwitchOnceQuitIsRequestedOrShutdownHasBegun) {
    struct Case {
        const char *name;
        bool endBeforeStop;
        bool stopByQuitRequest;  // else by shutdown itself
    };
    for (const Case &c : {Case{"track ended before shutdown", true, false},
                          Case{"track ends during shutdown", false, false},
                          Case{"track ended before the quit request", true, true},
                          Case{"track ends after the quit request", false, true}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        startFirstTrack();
        Mix_Music *playing = world.music;
        if (c.endBeforeStop) fake::finishMusic();
        if (c.stopByQuitRequest)
            world.quitRequested = 1;
        else
            stopMusicRotation();
        if (!c.endBeforeStop) fake::finishMusic();
        switchTrackIfEnded();
        // startFirstTrack cleared the log, so this also requires that stopMusicRotation makes no
        // recorded call.
        EXPECT_TRUE(fake::calls().empty());
        EXPECT_EQ(world.music, playing);
    }
}

TEST_F(MusicTest, MissingTracksLeaveNoMusicAndPrintNothing) {
    testing::internal::CaptureStdout();
    fake::config().missingFiles.assign(musicTracks, musicTracks + kMusicTrackCount);
    playRandomTrack();
    EXPECT_EQ(world.music, nullptr);

    // A track that plays to its end, followed by a pick that cannot be loaded.
    fake::config().missingFiles.clear();
    startFirstTrack();
    fake::config().missingFiles.assign(musicTracks, musicTracks + kMusicTrackCount);
    fake::finishMusic();
    switchTrackIfEnded();
    EXPECT_EQ(world.music, nullptr);
    // The play call is still made, with null, which the fake logs under an empty name.
    EXPECT_EQ(fake::describe(fake::calls().back()), fake::describe({"Mix_PlayMusic", {0}, ""}));

    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
