#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "shell/World.h"
#include "sound/Music.h"
#include "sound/SoundBank.h"
#include "sound/SoundFileSize.h"

namespace {

// Runs a test inside a fresh temporary folder, so that the game's relative
// file names find the files the test made; sparse files cost no disk.
class SoundFileSizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::reset();
        world = World{};
        musicTrackEnded = false;
        musicRotationStopped = false;
        ASSERT_NE(getcwd(savedDir, sizeof savedDir), nullptr);
        char pattern[] = "/tmp/vorlakin-sizes.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ASSERT_EQ(chdir(dir.c_str()), 0);
        ASSERT_EQ(mkdir("Music", 0755), 0);
    }

    void TearDown() override {
        for (const std::string &file : made) std::remove(file.c_str());
        rmdir("Music");
        (void)!chdir(savedDir);
        rmdir(dir.c_str());
    }

    // A file of the given size, all zeros and sparse.
    void makeFile(const std::string &name, off_t bytes) {
        FILE *file = std::fopen(name.c_str(), "wb");
        ASSERT_NE(file, nullptr) << name;
        std::fclose(file);
        ASSERT_EQ(truncate(name.c_str(), bytes), 0) << name;
        made.push_back(name);
    }

    static std::vector<std::string> callNames(const std::vector<fake::Call> &calls) {
        std::vector<std::string> names;
        for (const fake::Call &c : calls) names.push_back(c.name + " " + c.text);
        return names;
    }

    char savedDir[PATH_MAX];
    std::string dir;
    std::vector<std::string> made;
};

constexpr off_t kHuge = off_t(200) << 20;  // as large as the pathological files that stalled the game

TEST_F(SoundFileSizeTest, TheLimitIsInclusiveAndAMissingFileIsNotOversized) {
    struct Case {
        off_t bytes;
        bool oversized;
    };
    for (const Case &c : {Case{0, false}, Case{kMaxSoundFileBytes, false}, Case{kMaxSoundFileBytes + 1, true},
                          Case{kHuge, true}}) {
        makeFile("sound.bin", c.bytes);
        EXPECT_EQ(isOversizedSoundFile("sound.bin"), c.oversized) << c.bytes << " bytes";
    }
    // The mixer is left to refuse what it cannot open, as it always has.
    EXPECT_FALSE(isOversizedSoundFile("no such file.wav"));
    EXPECT_FALSE(isOversizedSoundFile("Music"));
}

// A huge effect is skipped as if it could not be read: no reader, no load,
// null in the bank, the rest as usual and nothing printed.
TEST_F(SoundFileSizeTest, AHugeEffectIsSkippedSilently) {
    makeFile("Wind.wav", kHuge);
    makeFile("Strom3.wav", kMaxSoundFileBytes + 1);
    makeFile("Fire.wav", 1000);  // a normal size still goes to the mixer
    testing::internal::CaptureStdout();
    loadSoundBank();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    EXPECT_EQ(world.sounds.windSound, nullptr);
    EXPECT_EQ(world.sounds.treeHitSounds[3], nullptr);
    EXPECT_EQ(fake::chunkName(world.sounds.fireSound), "Fire.wav");
    EXPECT_EQ(fake::chunkName(world.sounds.treeHitSounds[4]), "Strom4.wav");
    for (const std::string &call : callNames(fake::calls())) {
        EXPECT_EQ(call.find("Wind.wav"), std::string::npos) << call;
        EXPECT_EQ(call.find("Strom3.wav"), std::string::npos) << call;
    }
    EXPECT_EQ(fake::callsNamed("Mix_LoadWAV_RW").size(), 8u);
    // The wind is still asked for, as null, exactly as when its file is missing.
    EXPECT_EQ(fake::describeAll(fake::callsNamed("Mix_PlayChannelTimed")),
              std::vector<std::string>{fake::describe({"Mix_PlayChannelTimed", {-1, -1, -1}, ""})});
}

// Huge tracks, at start-up and at a later track change: never handed to the
// mixer, no music and nothing printed, as for a track that cannot be read.
TEST_F(SoundFileSizeTest, HugeTracksAreSkippedAtStartAndAtATrackChange) {
    for (const char *track : musicTracks) makeFile(track, kHuge);
    testing::internal::CaptureStdout();

    Mix_HookMusicFinished(onMusicFinished);
    playRandomTrack();
    EXPECT_EQ(world.music, nullptr);
    EXPECT_TRUE(fake::callsNamed("Mix_LoadMUS").empty());
    EXPECT_EQ(fake::describe(fake::calls().back()), fake::describe({"Mix_PlayMusic", {0}, ""}));

    // A track that did play ends, and every pick is now too large.
    world.music = reinterpret_cast<Mix_Music *>(&world);  // stands for the track that played
    fake::clearCalls();
    fake::finishMusic();
    switchTrackIfEnded();
    EXPECT_EQ(world.music, nullptr);
    EXPECT_EQ(callNames(fake::callsStartingWith("Mix_")),
              (std::vector<std::string>{"Mix_HaltMusic ", "Mix_FreeMusic ", "Mix_PlayMusic "}));

    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
