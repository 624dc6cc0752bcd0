// verifyReplay on files that are not what they should be: one clear line,
// and the status that tells a changed game (1) from a bad file (2).

#include <functional>

#include "FakePlatform.h"
#include "ReplayFiles.h"
#include "ScriptedGame.h"
#include "replay/ReplayReader.h"
#include "replay/ReplayWriter.h"
#include "app/ReplayRun.h"
#include "shell/World.h"

namespace {

// A checkpoint or end record closes with two hashes of this size, the world's first and the
// camera's after it. So a change 16 bytes from the end of a file touches the world hash, and one 8
// bytes or 1 byte from it the camera hash.
constexpr size_t kHashBytes = 8;

// A short game, recorded: seed 3, five frames, then Escape.
const Bytes &shortGame() {
    // Played once, on the first call, and kept for the run of the tests. The recording prints its
    // own result line, so callers must make their file before they start capturing stdout.
    static const Bytes bytes = [] {
        const std::string path = scratchPath("short_game");
        ScriptedGame game{"short", 3, {pointerAt(2, 510), keyAt(4, SDL_KEYDOWN, SDLK_ESCAPE)}, true};
        playScriptedGame(game, path.c_str(), 100);
        Bytes b = readBytes(path);
        std::remove(path.c_str());
        return b;
    }();
    return bytes;
}

// The header of the format written now, by the game version given.
Bytes headerBytes(const char *version = "1.0.0", uint64_t seed = 3, bool guided = false, int rounds = 0) {
    ReplayHeader h{};
    h.guided = guided;
    h.rounds = rounds;
    h.formatVersion = kReplayFormatVersion;
    std::snprintf(h.gameVersion, sizeof h.gameVersion, "%s", version);
    h.seed = seed;
    Bytes b(kHeaderSize);
    // The header's length varies with the version name, so the buffer starts at kHeaderSize and is
    // cut to the length the encoder returns. With no computer units set, the last byte is the
    // units byte.
    b.resize(encodeReplayHeader(h, b.data()));
    return b;
}

// Where headerBytes() keeps the way of play and the rounds: after the magic,
// the format, the version's length, "1.0.0" and the seed.
constexpr size_t kPlayByte = 8 + 2 + 1 + 5 + 8;
// These offsets, 24 for the play byte, 25 here and 26 for the screen, hold only while the version
// name has five characters.
constexpr size_t kRoundsByte = kPlayByte + 1;
// Headers of formats 2 and 3 end just before this byte, so a header cut to kScreenByte bytes, 26
// of them, has their layout.
constexpr size_t kScreenByte = kRoundsByte + 1;
// Then the size (1280 and 1024, two bytes each), the computer's units and its level.
constexpr size_t kUnitsByte = kScreenByte + 1 + 2 + 2;

// The left side is taken by value, so appending to shortGame() leaves the kept recording as it
// was.
Bytes operator+(Bytes a, const Bytes &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The short game with its version name replaced (same length keeps the layout).
Bytes withVersion(Bytes game, const char *version) {
    // Needed only for its length, which tells where the records begin. The default seed, 3, is
    // also the short game's: with another seed the new header would ask for another world, and the
    // recorded hashes would not match.
    const Bytes original = headerBytes();
    const Bytes replaced = headerBytes(version);
    return replaced + Bytes(game.begin() + original.size(), game.end());
}

// Where each record of a whole file starts.
std::vector<std::pair<size_t, ReplayRecord>> recordsOf(const Bytes &b) {
    std::vector<std::pair<size_t, ReplayRecord>> out;
    ReplayReader reader;
    reader.openMemory(b.data(), b.size());
    ReplayHeader h;
    if (!reader.readHeader(h)) return out;
    ReplayRecord r;
    // The offset is taken before next() moves past the record, so each pair holds a record and its
    // own first byte. The walk ends at the first record next() does not give, and a bad header
    // gives an empty list.
    for (size_t start = reader.offset(); reader.next(r); start = reader.offset()) out.emplace_back(start, r);
    return out;
}

// Flips the lowest bit of one byte, counted from the end: 1 is the last byte and b.size() the
// first. 0 would point past the end.
Bytes flipped(Bytes b, size_t fromEnd) {
    b[b.size() - fromEnd] ^= 1;
    return b;
}

// The file is a function, not a path, because the table is built before any test runs: a case
// records and writes only when its own test calls it. Checks inside such a function therefore
// count for that test.
struct BadCase {
    const char *name;
    std::function<std::string()> file;  // makes the file, gives its path
    int status;
    const char *says;  // a part of the line on the console
};

std::string fileOf(const char *name, const Bytes &bytes) {
    const std::string path = scratchPath(name);
    writeBytes(path, bytes);
    return path;
}

// The fake platform and the world are global and outlast a test, and verifyReplay plays into that
// world, so both are put back before and after each case.
class BadReplayTest : public ::testing::TestWithParam<BadCase> {
protected:
    void SetUp() override {
        fake::reset();
        world = World();
    }
    void TearDown() override {
        world = World();
        fake::reset();
    }
};

TEST_P(BadReplayTest, SaysWhatIsWrongInOneLine) {
    // Made before the capture starts, since the first case to need shortGame() records it here and
    // its printed line would be counted as verifyReplay's.
    const std::string path = GetParam().file();
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    // The status is only kept for now: both captures end before the first check, so a failure is
    // reported on the real streams.
    const int status = verifyReplay(path.c_str());
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    std::remove(path.c_str());

    EXPECT_EQ(status, GetParam().status) << err;
    EXPECT_NE(err.find(GetParam().says), std::string::npos) << err;
    EXPECT_EQ(err.find(path + ": "), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_LE(std::count(out.begin(), out.end(), '\n'), 1) << out;  // the result line, when it played
    // A refused file must leave no game behind, and neither may one that played some frames before
    // it differed.
    EXPECT_EQ(world.team, nullptr);
}

// Cases either spoil the short game or put hand-written records after a good header. An input
// reads: tag 1, frames since the last record, flags, number of runs, then three numbers a run, the
// last its repeat count. Numbers go seven bits a byte, lowest first, with the top bit set when
// more follow: 0xe8 0x07 is 104 + 7 * 128 = 1000.
const BadCase kBadCases[] = {
    {"Missing", [] { return scratchPath("no_such_file"); }, 2, "cannot open it: No such file or directory"},
    {"Folder", [] { return ::testing::TempDir(); }, 2, "a folder, not a replay"},
    {"Empty", [] { return fileOf("empty", {}); }, 2, "empty, not a replay"},
    {"WrongMagic", [] { return fileOf("magic", flipped(shortGame(), shortGame().size())); }, 2, "not a replay"},
    {"TextFile", [] { return fileOf("text", Bytes{'h', 'e', 'l', 'l', 'o', '\n'}); }, 2, "not a replay"},
    {"NewerFormat",
     [] {
         Bytes b = shortGame();
         // The format's low byte comes right after the eight bytes of magic. 5 is the first format
         // beyond those read, so a new format means changing this number and the message together.
         b[8] = 5;
         return fileOf("format", b);
     },
     2, "format 5, which this game cannot read (it reads formats 1 to 4)"},
    {"UnknownWayOfPlay",
     [] {
         Bytes b = headerBytes();
         b[kPlayByte] = 2;
         return fileOf("play", b);
     },
     2, "an unknown way of play 2"},
    {"TooManyRounds", [] { return fileOf("rounds", headerBytes("1.0.0", 3, true, 1001)); }, 2,
     "a match of 1001 rounds"},
    {"RoundsOfAClassicGame",
     [] {
         Bytes b = headerBytes();
         // headerBytes() makes a game that is not guided, and only a guided one may carry rounds.
         b[kRoundsByte] = 3;
         return fileOf("classic_rounds", b);
     },
     2, "a match of 3 rounds"},
    {"UnknownScreen",
     [] {
         Bytes b = headerBytes();
         b[kScreenByte] = 2;
         return fileOf("screen", b);
     },
     2, "an unknown screen 2"},
    {"ScreenOfNoSize",
     [] {
         Bytes b = headerBytes();
         // Keeps the screen byte and drops the size and units, which are then written anew. A
         // width of 0 takes one byte instead of two, so the size can't be patched in place.
         b.resize(kScreenByte + 1);
         return fileOf("no_size", b + Bytes{0, 0x80, 0x08, 0});
     },
     2, "a screen of 0x1024 pixels (each side 1 to 8192, at most 33177600 in all)"},
    {"ScreenTooLarge",
     [] {
         Bytes b = headerBytes();
         b.resize(kScreenByte + 1);
         // 0x81 0x40 is 1 + 64 * 128 = 8193, one more than a side may have.
         return fileOf("huge_screen", b + Bytes{0x80, 0x08, 0x81, 0x40, 0});
     },
     2, "a screen of 1024x8193 pixels"},
    {"ScreenOfTooManyPixels",
     [] {
         Bytes b = headerBytes();
         b.resize(kScreenByte + 1);
         // Each side is 8192, just allowed, but together they make 67108864 pixels, about twice
         // the limit.
         return fileOf("many_pixels", b + Bytes{0x80, 0x40, 0x80, 0x40, 0});
     },
     2, "a screen of 8192x8192 pixels"},
    {"ComputerAtAFifthUnit",
     [] {
         Bytes b = headerBytes();
         // One bit a unit: the four units are bits 0 to 3, and 0x10 is bit 4.
         b[kUnitsByte] = 0x10;
         return fileOf("fifth_unit", b);
     },
     2, "the computer at units 0x10 (there are 4)"},
    {"UnknownLevel",
     [] {
         Bytes b = headerBytes();
         // With a unit set, a level byte must follow. The header made above ends at the units
         // byte, so the appended 3 is read as the level.
         b[kUnitsByte] = 0x2;
         return fileOf("level", b + Bytes{3});
     },
     2, "an unknown level 3"},
    {"HeaderCutShort", [] { return fileOf("header_cut", Bytes(shortGame().begin(), shortGame().begin() + 12)); }, 2,
     "cut short at byte 12, in the header"},
    {"VersionNameTooLong",
     [] {
         Bytes b = headerBytes();
         // Byte 10 is the length of the version name. The file holds nowhere near 200 more bytes,
         // yet the message is about the limit, so the length is checked before the name is read.
         b[10] = 200;
         return fileOf("long_version", b);
     },
     2, "a version name of 200 bytes (at most 63)"},
    {"VersionNameNotText",
     [] {
         Bytes b = headerBytes();
         // The first character of the name. The name can appear in the message about another
         // version, where a line break would spoil the one line.
         b[11] = '\n';
         return fileOf("version_text", b);
     },
     2, "the version name is not plain text"},
    {"RecordCutShort", [] { return fileOf("record_cut", Bytes(shortGame().begin(), shortGame().end() - 5)); }, 2,
     "cut short at byte"},
    {"NoEndRecord",
     [] {
         // Takes off exactly the end record: tag, one-byte frame distance and two hashes, 18
         // bytes. What is left is whole records that play as recorded, and the status is still 2,
         // a bad file.
         return fileOf("no_end", Bytes(shortGame().begin(), shortGame().end() - 2 - 2 * kHashBytes));
     },
     2, "the game matched the recording up to there"},
    {"TooManyRuns", [] { return fileOf("runs", headerBytes() + Bytes{1, 0, 0, 0xe8, 0x07}); }, 2,
     "1000 runs of mouse reads in one input (at most 32)"},
    {"ReadRepeatedTooOften", [] { return fileOf("count", headerBytes() + Bytes{1, 0, 0, 1, 0, 0, 0xff, 0xff, 0x07}); },
     2, "a mouse read repeated 131071 times (1 to 65535)"},
    {"ReadRepeatedNever", [] { return fileOf("zero", headerBytes() + Bytes{1, 0, 0, 1, 0, 0, 0}); }, 2,
     "a mouse read repeated 0 times"},
    {"VarintLongerThanNeeded", [] { return fileOf("overlong", headerBytes() + Bytes{1, 0x80, 0x00}); }, 2,
     "a frame number is written longer than it needs"},
    {"VarintBeyond64Bits",
     [] {
         // Nine bytes of seven bits fill 63, so the tenth has room for one bit, and 0x7f sets
         // seven.
         return fileOf("huge", headerBytes() + Bytes{1, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f});
     },
     2, "a frame number is too large for any replay"},
    {"FrameBeyondTheLimit", [] { return fileOf("far", headerBytes() + Bytes{1, 0xff, 0xff, 0xff, 0xff, 0x0f}); }, 2,
     "a frame beyond 9504000, more than a day of play"},
    // 34 bytes of a format 3 file whose one input comes at the step 2^31 - 2:
    // once hours of --verify, now refused before the first step is taken.
    {"OneRecordSevenMonthsAhead",
     [] {
         Bytes b = headerBytes();
         b[8] = 3;
         b.resize(kScreenByte);
         // The five bytes after the tag are the frame distance: all ones would be 2^31 - 1, and
         // 0xfe takes one off. Then come no flags and no runs, which makes 26 + 8 = 34 bytes.
         b = b + Bytes{1, 0xfe, 0xff, 0xff, 0xff, 0x07, 0, 0};
         EXPECT_EQ(b.size(), 34u);
         return fileOf("months_ahead", b);
     },
     2, "a frame beyond 9504000, more than a day of play"},
    {"MouseReadNearTwoToThe31",
     [] {
         // dx 2^31 - 1000, zigzag-coded.
         return fileOf("far_read", headerBytes() + Bytes{1, 0, 0, 1, 0xb0, 0xf0, 0xff, 0xff, 0x0f, 0, 1});
     },
     2, "a mouse read 2147482648 pixels from the centre, beyond any window"},
    {"UnknownRecord", [] { return fileOf("tag", headerBytes() + Bytes{9, 0}); }, 2, "unknown record 9"},
    {"UnknownFlags", [] { return fileOf("flags", headerBytes() + Bytes{1, 0, 0x40, 0}); }, 2,
     "unknown input flags 0x40"},
    // The pause came with format 3: a file of an older format holds none.
    {"PauseInAnOlderFormat",
     [] {
         Bytes b = headerBytes();
         b[8] = 2;
         // Without this cut the screen bytes would be read as the first record, and the case would
         // fail on them instead of on the pause flag.
         b.resize(kScreenByte);
         return fileOf("old_pause", b + Bytes{1, 0, 0x20, 0});
     },
     2, "unknown input flags 0x20"},
    {"ContinuedBeforeFull", [] { return fileOf("more", headerBytes() + Bytes{1, 0, 0x10, 1, 0, 0, 1}); }, 2,
     "an input continued before its reads filled it"},
    {"RunSplitInTwo", [] { return fileOf("split", headerBytes() + Bytes{1, 0, 0, 2, 4, 1, 1, 4, 1, 2}); }, 2,
     "a run of mouse reads split in two"},
    {"CheckpointAfterItsDrain",
     [] { return fileOf("order", headerBytes() + Bytes{1, 5, 0, 0} + Bytes{2, 0} + Bytes(2 * kHashBytes)); }, 2,
     "a record out of order at frame 5"},
    {"DataAfterTheEnd", [] { return fileOf("after_end", shortGame() + Bytes{1}); }, 2,
     "data after the end of the game"},
    {"WorldDiffers", [] { return fileOf("world", flipped(shortGame(), 2 * kHashBytes)); }, 1,
     "frame 4: the world is not as recorded"},
    {"ViewDiffers", [] { return fileOf("view", flipped(shortGame(), kHashBytes)); }, 1,
     "frame 4: the camera is not as recorded"},
    {"OtherVersionDiffers", [] { return fileOf("version", flipped(withVersion(shortGame(), "0.9.1"), 1)); }, 1,
     "frame 4: the camera is not as recorded; this replay was made by version 0.9.1 and no longer plays the same game"},
    {"GameGoesOnPastTheEnd",
     [] {
         // The quit taken out of the last input: the game does not end where the file does.
         Bytes b = shortGame();
         const auto records = recordsOf(b);
         // The last record is the end of the game, so the one before it should be the input that
         // quit. The check below makes sure of it before a byte is changed.
         const auto &last = records[records.size() - 2];
         EXPECT_TRUE(last.second.kind == ReplayRecordKind::Input && last.second.input.quit);
         // Only the quit bit is cleared, so the input's other flags and its reads still play as
         // recorded.
         b[last.first + 2] &= uint8_t(~kQuitBit);  // after the tag and a one-byte frame distance
         return fileOf("goes_on", b);
     },
     1, "frame 4: the recorded game ended here, but this one goes on"},
};

// GoogleTest builds the test names from these, so each must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Files, BadReplayTest, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase> &info) { return std::string(info.param.name); });

// The version in the header does not decide the result: the game is played and its hashes
// compared, and the version is named only when they differ. There is no fixture here, so the test
// puts the world back itself.
TEST(VerifyTest, AnotherVersionThatPlaysTheSameGamePasses) {
    fake::reset();
    world = World();
    const std::string path = fileOf("same_game_other_version", withVersion(shortGame(), "0.9.1"));
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(verifyReplay(path.c_str()), 0);
    // Frames 0 to 4 make five, the quit's own frame included. The hash that follows is left out of
    // the comparison.
    EXPECT_EQ(::testing::internal::GetCapturedStdout().substr(0, 9), "frames 5 ");
    std::remove(path.c_str());
    world = World();
}

}  // namespace
