// The writer and the reader agree: what one writes the other reads back
// field for field, across buffer boundaries and drains in parts, and a file
// cut anywhere gives every whole record before the cut and then says so.

#include <random>

#include "ReplayFiles.h"
#include "replay/ReplayReader.h"
#include "replay/ReplayWriter.h"

namespace {

// A random input the game could give: runs as the sources make them (no
// two equal in a row unless the first is full), a full list when more follows.
FrameInput randomInput(std::mt19937 &random, bool more) {
    FrameInput input;
    clearFrameInput(input);
    const int flags = int(random() % 16);
    input.left = flags & 1;
    input.right = flags & 2;
    input.fire = flags & 4;
    input.quit = (random() % 50) == 0;
    input.pause = (random() % 40) == 0;
    input.more = more;
    const int runs = more ? kMaxMouseRuns : int(random() % (kMaxMouseRuns + 1));
    // Distances mostly small, sometimes anywhere a reader accepts.
    std::uniform_int_distribution<int32_t> anywhere(-kMaxReplayMouseDistance, kMaxReplayMouseDistance);
    while (input.runCount < runs) {
        const int32_t dx = random() % 8 == 0 ? anywhere(random) : int32_t(random() % 41) - 20;
        const uint8_t buttons = uint8_t(random() % 4 == 0 ? random() : 0);
        const uint16_t count = uint16_t(random() % 16 == 0 ? kMaxEqualReads : 1 + random() % 5);
        const MouseReads *last = input.runCount ? &input.runs[input.runCount - 1] : nullptr;
        if (last && last->dx == dx && last->buttons == buttons && last->count < kMaxEqualReads) continue;
        input.runs[input.runCount++] = MouseReads{dx, buttons, count};
    }
    return input;
}

// Records in an order the game writes them: per frame a checkpoint or not,
// then an input or a drain in parts or nothing, and the end.
std::vector<ReplayRecord> randomGame(std::mt19937 &random, int frames) {
    std::vector<ReplayRecord> records;
    ReplayRecord r{};
    int frame = 0;
    for (int i = 0; i < frames; ++i) {
        frame += int(random() % 3 == 0 ? random() % 10000 : random() % 3);
        if (random() % 5 == 0) {
            r.kind = ReplayRecordKind::Checkpoint;
            r.frame = frame;
            r.worldHash = (uint64_t(random()) << 32) | random();
            r.viewHash = (uint64_t(random()) << 32) | random();
            records.push_back(r);
        }
        const int parts = random() % 10 == 0 ? 2 + int(random() % 2) : int(random() % 2);
        for (int p = 0; p < parts; ++p) {
            r.kind = ReplayRecordKind::Input;
            r.frame = frame;
            r.input = randomInput(random, p + 1 < parts);
            records.push_back(r);
        }
        ++frame;
    }
    r.kind = ReplayRecordKind::End;
    r.frame = frame;
    r.worldHash = 0x0123456789abcdefull;
    r.viewHash = ~0ull;
    records.push_back(r);
    return records;
}

ReplayHeader header(uint64_t seed) {
    ReplayHeader h{};
    h.formatVersion = kReplayFormatVersion;
    std::snprintf(h.gameVersion, sizeof h.gameVersion, "%s", "9.8.7-test");
    h.seed = seed;
    return h;
}

void expectSameRecord(const ReplayRecord &a, const ReplayRecord &b, size_t index) {
    SCOPED_TRACE("record " + std::to_string(index));
    ASSERT_EQ(int(a.kind), int(b.kind));
    EXPECT_EQ(a.frame, b.frame);
    if (a.kind == ReplayRecordKind::Input) {
        EXPECT_TRUE(sameFrameInput(a.input, b.input));
    } else {
        EXPECT_EQ(a.worldHash, b.worldHash);
        EXPECT_EQ(a.viewHash, b.viewHash);
    }
}

std::string writeGame(const std::string &name, const ReplayHeader &h, const std::vector<ReplayRecord> &records) {
    const std::string path = scratchPath(name);
    ReplayWriter writer;
    EXPECT_TRUE(writer.open(path.c_str(), h));
    for (const ReplayRecord &r : records) EXPECT_TRUE(writer.write(r));
    writer.close();
    return path;
}

TEST(ReplayFormatTest, WhatTheWriterWritesTheReaderReadsBack) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        const std::vector<ReplayRecord> records = randomGame(random, 400);
        ReplayHeader written = header(0xfedcba9876543210ull + seed);
        // Classic; a guided match of the most rounds; a guided match until Escape.
        written.guided = seed != 1;
        written.rounds = seed == 2 ? kMaxMatchRounds : 0;
        // Full screen and the people alone; the smallest window and the
        // computer at one unit; the widest window of the most pixels and the computer at all.
        written.window = seed != 1;
        written.width = seed == 2 ? 1 : seed == 3 ? kMaxReplayScreenSide : 1280;
        written.height = seed == 2 ? 1 : seed == 3 ? int(kMaxReplayScreenPixels / kMaxReplayScreenSide) : 1024;
        written.computerUnits = seed == 1 ? 0 : seed == 2 ? 0x2 : 0xf;
        written.level = seed == 2 ? Level::Easy : Level::Hard;
        const std::string path = writeGame("round_trip", written, records);
        ASSERT_GT(readBytes(path).size(), 3 * ReplayReader::kBufferSize);

        ReplayReader reader;
        ASSERT_TRUE(reader.openFile(path.c_str()));
        ReplayHeader read;
        ASSERT_TRUE(reader.readHeader(read)) << reader.error();
        EXPECT_EQ(read.formatVersion, kReplayFormatVersion);
        EXPECT_STREQ(read.gameVersion, written.gameVersion);
        EXPECT_EQ(read.seed, written.seed);
        EXPECT_EQ(read.guided, written.guided);
        EXPECT_EQ(read.rounds, written.rounds);
        EXPECT_EQ(read.window, written.window);
        EXPECT_EQ(read.width, written.width);
        EXPECT_EQ(read.height, written.height);
        EXPECT_EQ(read.computerUnits, written.computerUnits);
        if (written.computerUnits) {
            EXPECT_EQ(read.level, written.level);
        }
        ReplayRecord r;
        for (size_t i = 0; i < records.size(); ++i) {
            ASSERT_TRUE(reader.next(r)) << "record " << i << ": " << reader.error();
            expectSameRecord(r, records[i], i);
        }
        EXPECT_FALSE(reader.next(r));
        EXPECT_EQ(reader.state(), ReplayReadState::Finished) << reader.error();
        std::remove(path.c_str());
    }
}

TEST(ReplayFormatTest, AFileCutAnywhereGivesItsWholeRecordsThenSaysItWasCut) {
    std::mt19937 random(7);
    const std::vector<ReplayRecord> records = randomGame(random, 12);
    const std::string path = writeGame("whole", header(5), records);
    const Bytes whole = readBytes(path);
    std::remove(path.c_str());

    // Where each record ends, read whole.
    std::vector<uint64_t> ends;
    {
        ReplayReader reader;
        reader.openMemory(whole.data(), whole.size());
        ReplayHeader h;
        ASSERT_TRUE(reader.readHeader(h));
        ends.push_back(reader.offset());
        ReplayRecord r;
        while (reader.next(r)) ends.push_back(reader.offset());
        ASSERT_EQ(ends.size(), records.size() + 1);
    }

    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        ReplayReader reader;
        reader.openMemory(whole.data(), cut);
        ReplayHeader h;
        size_t read = 0;
        if (reader.readHeader(h)) {
            ReplayRecord r;
            for (; reader.next(r); ++read) expectSameRecord(r, records[read], read);
        }
        // Only an empty file is no replay at all.
        EXPECT_EQ(reader.state(), cut == 0 ? ReplayReadState::Corrupt : ReplayReadState::CutShort) << reader.error();
        EXPECT_NE(std::string(reader.error()), "");
        size_t complete = 0;
        for (size_t i = 1; i < ends.size(); ++i)
            if (ends[i] <= cut) ++complete;
        EXPECT_EQ(read, complete);
    }
}

}  // namespace

namespace {

// The bounds a file's numbers are held to, each just inside and just beyond:
// a frame within a day of play, a mouse read within any window's reach.
struct LimitCase {
    const char *name;
    int frame;
    int32_t dx;
    const char *refusal;  // null: read as written
};

const LimitCase kLimitCases[] = {
    {"LastFrame", kMaxReplayFrame, 0, nullptr},
    {"FrameAfterADay", kMaxReplayFrame + 1, 0, "a frame beyond 9504000, more than a day of play"},
    {"FarthestRight", 0, kMaxReplayMouseDistance, nullptr},
    {"FarthestLeft", 0, -kMaxReplayMouseDistance, nullptr},
    {"BeyondRight", 0, kMaxReplayMouseDistance + 1, "a mouse read 65536 pixels from the centre, beyond any window"},
    {"BeyondLeft", 0, -kMaxReplayMouseDistance - 1, "a mouse read -65536 pixels from the centre, beyond any window"},
    // Near 2^31: once an int overflow in the game's own arithmetic.
    {"NearTwoToThe31", 0, INT32_MAX - 1000, "a mouse read 2147482647 pixels from the centre"},
    {"LeastInt", 0, INT32_MIN, "a mouse read -2147483648 pixels from the centre"},
};

class ReplayLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ReplayLimitTest, ReadsWhatIsWithinAndRefusesWhatIsBeyond) {
    const LimitCase &c = GetParam();
    Bytes bytes(kHeaderSize + kMaxRecordSize);
    size_t n = encodeReplayHeader(header(9), bytes.data());
    ReplayRecord written{};
    written.kind = ReplayRecordKind::Input;
    written.frame = c.frame;
    clearFrameInput(written.input);
    written.input.runs[written.input.runCount++] = MouseReads{c.dx, 0, 1};
    n += encodeReplayRecord(written, 0, bytes.data() + n);
    bytes.resize(n);

    ReplayReader reader;
    reader.openMemory(bytes.data(), bytes.size());
    ReplayHeader h;
    ASSERT_TRUE(reader.readHeader(h));
    ReplayRecord read;
    if (!c.refusal) {
        ASSERT_TRUE(reader.next(read)) << reader.error();
        expectSameRecord(read, written, 0);
    } else {
        EXPECT_FALSE(reader.next(read));
        EXPECT_EQ(reader.state(), ReplayReadState::Corrupt);
        EXPECT_NE(std::string(reader.error()).find(c.refusal), std::string::npos) << reader.error();
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, ReplayLimitTest, ::testing::ValuesIn(kLimitCases),
                         [](const ::testing::TestParamInfo<LimitCase> &info) { return std::string(info.param.name); });

}  // namespace
