// The generated effects and music: the names the game loads, formats the mixer takes,
// lengths, levels, and that the same maker always writes the same bytes.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Expected {
    const char *path;  // under the game folder
    double minSeconds, maxSeconds;
    bool loops;        // played end to end without a gap
};

const Expected kFiles[] = {
    {"Fire.wav", 0.3, 3.0, false},
    {"Wind.wav", 8.0, 15.0, true},
    {"Imploze.wav", 1.5, 8.0, false},
    {"Voda.wav", 0.5, 4.0, false},
    {"Potlesk.wav", 1.5, 6.0, false},
    {"Strom0.wav", 0.1, 2.0, false},
    {"Strom1.wav", 0.1, 2.0, false},
    {"Strom2.wav", 0.1, 2.0, false},
    {"Strom3.wav", 0.1, 2.0, false},
    {"Strom4.wav", 0.1, 2.0, false},
    {"Music/Track1.ogg", 60.0, 150.0, false},
    {"Music/Track2.ogg", 60.0, 150.0, false},
    {"Music/Track3.ogg", 60.0, 150.0, false},
    {"Music/Track4.ogg", 60.0, 150.0, false},
    {"Music/Track5.ogg", 60.0, 150.0, false},
};

void PrintTo(const Expected &file, std::ostream *out) { *out << file.path; }

bool isMusic(const Expected &file) { return std::string(file.path).rfind(".ogg") != std::string::npos; }

double dB(double amplitude) { return 20 * std::log10(amplitude); }

// A file decoded to samples in [-1, 1], as libsndfile reads it.
struct Decoded {
    SF_INFO info{};
    std::vector<double> samples;  // interleaved

    long frames() const { return long(samples.size()) / info.channels; }
    double at(long frame, int channel) const { return samples[size_t(frame * info.channels + channel)]; }
};

Decoded decode(const std::string &path) {
    Decoded d;
    SNDFILE *file = sf_open(path.c_str(), SFM_READ, &d.info);
    if (!file) return d;
    d.samples.resize(size_t(d.info.frames * d.info.channels));
    d.samples.resize(size_t(sf_readf_double(file, d.samples.data(), d.info.frames) * d.info.channels));
    sf_close(file);
    return d;
}

std::string gamePath(const Expected &file) { return std::string(GAME_DIR) + "/" + file.path; }

std::string bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SoundFile : public ::testing::TestWithParam<Expected> {};

std::string nameOf(const ::testing::TestParamInfo<Expected> &info) { return fs::path(info.param.path).stem().string(); }

}  // namespace

TEST_P(SoundFile, HasTheFormatAndLengthTheGameExpects) {
    const Expected &file = GetParam();
    const Decoded d = decode(gamePath(file));
    ASSERT_GT(d.info.frames, 0) << file.path << " is missing or unreadable";
    EXPECT_EQ(d.info.samplerate, 22050);
    EXPECT_TRUE(d.info.channels == 1 || d.info.channels == 2);
    if (isMusic(file)) {
        EXPECT_EQ(d.info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_OGG);
        EXPECT_EQ(d.info.format & SF_FORMAT_SUBMASK, SF_FORMAT_VORBIS);
    } else {
        EXPECT_EQ(d.info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV);
        EXPECT_EQ(d.info.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16);
    }
    const double seconds = double(d.frames()) / d.info.samplerate;
    EXPECT_GE(seconds, file.minSeconds);
    EXPECT_LE(seconds, file.maxSeconds);
}

TEST_P(SoundFile, IsAudibleYetNeverNearFullScale) {
    const Expected &file = GetParam();
    const Decoded d = decode(gamePath(file));
    ASSERT_FALSE(d.samples.empty());
    double peak = 0;
    for (double s : d.samples) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(dB(peak), -1.0) << "peak";
    EXPECT_GE(dB(peak), -20.0) << "peak: nearly silent";
    for (int c = 0; c < d.info.channels; ++c) {
        double sum = 0;
        for (long i = 0; i < d.frames(); ++i) sum += d.at(i, c);
        EXPECT_LT(std::fabs(sum / double(d.frames())), 0.002) << "DC offset in channel " << c;
    }
}

// A sound that starts or stops on a large value clicks. The wind has no ends to fade:
// it repeats, so its last sample must lead into its first like any other pair.
TEST_P(SoundFile, StartsAndEndsWithoutAClick) {
    const Expected &file = GetParam();
    const Decoded d = decode(gamePath(file));
    ASSERT_GT(d.frames(), 1000);
    const int ch = d.info.channels;
    if (!file.loops) {
        for (int c = 0; c < ch; ++c) {
            EXPECT_LT(std::fabs(d.at(0, c)), 0.01) << "first sample, channel " << c;
            EXPECT_LT(std::fabs(d.at(d.frames() - 1, c)), 0.01) << "last sample, channel " << c;
        }
        return;
    }
    for (int c = 0; c < ch; ++c) {
        std::vector<double> steps;
        for (long i = 1; i < d.frames(); ++i) steps.push_back(std::fabs(d.at(i, c) - d.at(i - 1, c)));
        std::sort(steps.begin(), steps.end());
        const double usual = steps[size_t(double(steps.size()) * 0.99)];
        EXPECT_LE(std::fabs(d.at(0, c) - d.at(d.frames() - 1, c)), usual) << "seam step, channel " << c;
        // And no jump in loudness across the seam either: the last and first 50 ms match.
        const long span = d.info.samplerate / 20;
        double before = 0, after = 0;
        for (long i = 0; i < span; ++i) {
            before += std::pow(d.at(d.frames() - 1 - i, c), 2);
            after += std::pow(d.at(i, c), 2);
        }
        EXPECT_LT(std::fabs(10 * std::log10(before / after)), 3.0) << "loudness across the seam, channel " << c;
    }
}

// The mixer that plays them: the game opens 22050 Hz 16-bit stereo and loads with these calls.
class MixerLoads : public SoundFile {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 2048), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

TEST_P(MixerLoads, TheFile) {
    const Expected &file = GetParam();
    if (isMusic(file)) {
        Mix_Music *music = Mix_LoadMUS(gamePath(file).c_str());
        EXPECT_NE(music, nullptr) << Mix_GetError();
        if (music) Mix_FreeMusic(music);
        return;
    }
    Mix_Chunk *chunk = Mix_LoadWAV(gamePath(file).c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    // Already at the device's rate: the chunk lasts as long as the file, not twice or half as long.
    const Decoded d = decode(gamePath(file));
    EXPECT_EQ(long(chunk->alen), d.frames() * 2 * 2);
    Mix_FreeChunk(chunk);
}

INSTANTIATE_TEST_SUITE_P(Game, SoundFile, ::testing::ValuesIn(kFiles), nameOf);
INSTANTIATE_TEST_SUITE_P(Game, MixerLoads, ::testing::ValuesIn(kFiles), nameOf);

// Every file made alone, in a fresh run, must be byte for byte the file the build made
// among all the others: nothing seeded from the clock, nothing left over from the sound before.
TEST(SoundMaker, MakesEachFileAloneExactlyAsInTheFullBuild) {
    const fs::path scratch = SCRATCH_DIR;
    fs::remove_all(scratch);
    for (const Expected &file : kFiles) {
        const std::string name = fs::path(file.path).filename().string();
        const std::string command = std::string("\"") + SOUNDMAKER + "\" \"" + scratch.string() + "\" " + name + " >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const std::string again = bytes((scratch / file.path).string());
        EXPECT_FALSE(again.empty()) << file.path;
        EXPECT_TRUE(again == bytes(gamePath(file))) << file.path << " differs";
    }
    fs::remove_all(scratch);
}
