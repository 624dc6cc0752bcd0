/*
 * Checks the effect loader against the fake mixer: the exact order of calls, which bank field gets
 * which file, what a missing file leaves behind, and how a single effect is played. Each test
 * starts from a fresh world and log, runs loadSoundBank, then looks at world.sounds or the
 * recorded calls.
 */
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "shell/World.h"
#include "sound/SoundBank.h"

namespace {

class SoundBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::reset();
        world = World{};
    }
};

// In load order, because the expected log is built by index: 1 is the wind, and it starts right
// after the load at index 4.
const char *const kAllEffects[] = {"Fire.wav",   "Wind.wav",   "Imploze.wav", "Voda.wav",   "Potlesk.wav",
                                   "Strom0.wav", "Strom1.wav", "Strom2.wav",  "Strom3.wav", "Strom4.wav"};

TEST_F(SoundBankTest, LoadsTenEffectsInOrderAndStartsWindAfterTheFifth) {
    loadSoundBank();

    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i) {
        expected.push_back(fake::describe({"SDL_RWFromFile", {}, std::string(kAllEffects[i]) + ":rb"}));
        expected.push_back(fake::describe({"Mix_LoadWAV_RW", {1}, kAllEffects[i]}));
        // Channel -1 takes the first free one, loops -1 repeats without end and ticks -1 sets no
        // time limit.
        if (i == 4) expected.push_back(fake::describe({"Mix_PlayChannelTimed", {-1, -1, -1}, "Wind.wav"}));
    }
    // The whole log is compared, 21 calls: two for each effect and one for the wind.
    EXPECT_EQ(fake::describeAll(fake::calls()), expected);

    const SoundBank &bank = world.sounds;
    EXPECT_EQ(fake::chunkName(bank.fireSound), "Fire.wav");
    EXPECT_EQ(fake::chunkName(bank.windSound), "Wind.wav");
    EXPECT_EQ(fake::chunkName(bank.implosionSound), "Imploze.wav");
    EXPECT_EQ(fake::chunkName(bank.splashSound), "Voda.wav");
    EXPECT_EQ(fake::chunkName(bank.applauseSound), "Potlesk.wav");
    for (int i = 0; i < kTreeHitSoundCount; ++i)
        EXPECT_EQ(fake::chunkName(bank.treeHitSounds[i]), "Strom" + std::to_string(i) + ".wav");
}

TEST_F(SoundBankTest, MissingEffectsStayNullSilentlyAndTheRestStillLoad) {
    fake::config().missingFiles = {"Wind.wav", "Strom2.wav"};
    testing::internal::CaptureStdout();
    loadSoundBank();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    EXPECT_EQ(world.sounds.windSound, nullptr);
    EXPECT_EQ(world.sounds.treeHitSounds[2], nullptr);
    // Strom3 keeps its own slot after Strom2 failed, so a gap does not shift the later sounds.
    EXPECT_EQ(fake::chunkName(world.sounds.treeHitSounds[3]), "Strom3.wav");
    EXPECT_EQ(fake::chunkName(world.sounds.applauseSound), "Potlesk.wav");
    // The wind is still asked for, as null: the mixer refuses it and nothing else changes.
    EXPECT_EQ(fake::describeAll(fake::callsNamed("Mix_PlayChannelTimed")),
              std::vector<std::string>{fake::describe({"Mix_PlayChannelTimed", {-1, -1, -1}, ""})});
}

TEST_F(SoundBankTest, AnEffectPlaysOnceOnTheFirstFreeChannel) {
    loadSoundBank();
    fake::clearCalls();
    playEffect(world.sounds.fireSound);
    EXPECT_EQ(fake::describeAll(fake::calls()),
              std::vector<std::string>{fake::describe({"Mix_PlayChannelTimed", {-1, 0, -1}, "Fire.wav"})});
}

}  // namespace
