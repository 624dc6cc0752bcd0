/*
 * Parses a replay strictly, from a file or from memory, drawing both through one buffer a byte at
 * a time. The header has to be read first, because its format decides which input flags are
 * accepted; records then come through next(), or through peek() and take() when the caller must
 * look before consuming. The frame, the place in the order and whether an input continues are
 * carried from one record to the next, so each is checked against what came before. Once the state
 * leaves Reading, nothing more is parsed, and the first message stays.
 */
#include "replay/ReplayReader.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace {

// Small distances of either sign get small codes: 0, 1, 2, 3 stand for 0, -1, 1, -2. For 3, the
// shift gives 1 and the low bit gives a mask of all ones, and 1 xor that mask is -2. Only the low
// 32 bits survive, so the caller checks the range first.
int32_t unzigzag(uint64_t value) {
    return int32_t(uint32_t(value >> 1) ^ -uint32_t(value & 1));
}

}  // namespace

ReplayReader::~ReplayReader() {
    if (file_) std::fclose(file_);
}

bool ReplayReader::openFile(const char *path) {
    file_ = std::fopen(path, "rb");
    if (!file_) return fail(ReplayReadState::Corrupt, "cannot open it: %s", std::strerror(errno));
    struct stat info;
    if (fstat(fileno(file_), &info) != 0)
        return fail(ReplayReadState::Corrupt, "cannot read it: %s", std::strerror(errno));
    // On Linux fopen() opens a folder without complaint and only reading it fails, so it is caught
    // here with a clearer message.
    if (S_ISDIR(info.st_mode)) return fail(ReplayReadState::Corrupt, "a folder, not a replay");
    return true;
}

// Keeps the pointer and copies piece by piece as the buffer empties, so the caller's data must
// stay in place until reading is over.
void ReplayReader::openMemory(const uint8_t *data, size_t size) {
    memory_ = data;
    memorySize_ = size;
}

// Returns false in every case, so that a caller can set the state, word the message and give up in
// a single return statement.
bool ReplayReader::fail(ReplayReadState state, const char *format, ...) {
    // The first thing found wrong is the one told.
    if (state_ == ReplayReadState::Corrupt || state_ == ReplayReadState::CutShort) return false;
    state_ = state;
    va_list args;
    va_start(args, format);
    std::vsnprintf(error_, sizeof error_, format, args);
    va_end(args);
    return false;
}

// Refills the buffer when it runs dry; false at the end of the data, or
// when the file cannot be read (then corrupt).
bool ReplayReader::byte(uint8_t &value) {
    if (bufferBegin_ == bufferEnd_) {
        bufferBegin_ = 0;
        if (file_) {
            bufferEnd_ = std::fread(buffer_, 1, sizeof buffer_, file_);
            // fread() gives 0 both at the end and on an error, and ferror() tells them apart.
            // Bytes that arrived before an error are still handed out first.
            if (bufferEnd_ == 0 && std::ferror(file_))
                return fail(ReplayReadState::Corrupt, "cannot read it: %s", std::strerror(errno));
        } else {
            bufferEnd_ = sizeof buffer_ < memorySize_ ? sizeof buffer_ : memorySize_;
            // A null pointer must not reach memcpy(), even for a size of 0.
            if (memory_) std::memcpy(buffer_, memory_, bufferEnd_);
            memory_ += bufferEnd_;
            memorySize_ -= bufferEnd_;
        }
        // Begin and end are both 0 here, so another call tries to refill again instead of reading
        // old bytes.
        if (bufferEnd_ == 0) return false;
    }
    value = buffer_[bufferBegin_++];
    // Counts the bytes handed out, so the byte just read is at offset_ - 1, the position many
    // messages below give.
    ++offset_;
    return true;
}

// Within a record, the end of the data means the file was cut short.
#define NEED_BYTE(value, what)                                                                             \
    do {                                                                                                  \
        if (!byte(value))                                                                                 \
            return fail(ReplayReadState::CutShort, "cut short at byte %llu, in %s",                       \
                        (unsigned long long)offset_, what);                                               \
    } while (0)

// LEB128, at most 64 bits, in its shortest form only: a file has one way
// of saying each thing.
bool ReplayReader::varint(uint64_t &value, const char *what) {
    value = 0;
    // Seven bits a byte, lowest first, the top bit meaning that more follow. The bytes AC 02 give
    // 0x2C + (2 << 7) = 44 + 256 = 300.
    for (int shift = 0;; shift += 7) {
        uint8_t b = 0;
        // If byte() failed on a read error, fail() keeps that error and does not call the file cut
        // short.
        NEED_BYTE(b, what);
        // The tenth byte has room for bit 63 alone. A continuation bit there is also above 1, so
        // the loop cannot run past ten bytes.
        if (shift == 63 && b > 1)
            return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: %s is too large for any replay",
                        (unsigned long long)offset_ - 1, what);
        value |= uint64_t(b & 0x7f) << shift;
        if (!(b & 0x80)) {
            // A last byte of 0 adds nothing: 80 00 would be a second way of writing 0. A single 00
            // is the proper one.
            if (b == 0 && shift > 0)
                return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: %s is written longer than it needs",
                            (unsigned long long)offset_ - 1, what);
            return true;
        }
    }
}

// Lowest byte first, put together by shifts, so the result does not depend on the machine's byte
// order.
bool ReplayReader::fixed64(uint64_t &value, const char *what) {
    value = 0;
    for (int i = 0; i < 8; ++i) {
        uint8_t b = 0;
        NEED_BYTE(b, what);
        value |= uint64_t(b) << (8 * i);
    }
    return true;
}

bool ReplayReader::readHeader(ReplayHeader &header) {
    if (state_ != ReplayReadState::Reading) return false;
    uint8_t magic[sizeof kReplayMagic];
    for (size_t i = 0; i < sizeof magic; ++i) {
        if (!byte(magic[i])) {
            // A read error has already set the state and the message; only a true end of the data
            // goes on to the tests below.
            if (state_ != ReplayReadState::Reading) return false;
            // A short file that starts like a replay was cut; anything else is not one.
            if (i > 0 && std::memcmp(magic, kReplayMagic, i) == 0)
                return fail(ReplayReadState::CutShort, "cut short at byte %zu, in the header", i);
            return fail(ReplayReadState::Corrupt, i == 0 ? "empty, not a replay" : "not a replay (too short)");
        }
    }
    if (std::memcmp(magic, kReplayMagic, sizeof magic) != 0) return fail(ReplayReadState::Corrupt, "not a replay");

    uint8_t low = 0, high = 0;
    NEED_BYTE(low, "the header");
    NEED_BYTE(high, "the header");
    header.formatVersion = low | high << 8;
    if (header.formatVersion < kClassicReplayFormatVersion || header.formatVersion > kReplayFormatVersion)
        return fail(ReplayReadState::Corrupt, "a replay of format %d, which this game cannot read (it reads formats %d to %d)",
                    header.formatVersion, kClassicReplayFormatVersion, kReplayFormatVersion);

    uint8_t length = 0;
    NEED_BYTE(length, "the header");
    // Checked before the loop, which writes into an array with room for this many characters and
    // the closing zero.
    if (length > kMaxGameVersionLength)
        return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: a version name of %d bytes (at most %d)",
                    (unsigned long long)offset_ - 1, length, kMaxGameVersionLength);
    for (int i = 0; i < length; ++i) {
        uint8_t c = 0;
        NEED_BYTE(c, "the header");
        if (c < 0x20 || c > 0x7e)
            return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: the version name is not plain text",
                        (unsigned long long)offset_ - 1);
        header.gameVersion[i] = char(c);
    }
    header.gameVersion[length] = '\0';
    // Kept for readInput(), which has no header at hand.
    formatVersion_ = header.formatVersion;
    if (!fixed64(header.seed, "the header")) return false;
    // Set before the early return, so that a format 1 file leaves a classic game even in a header
    // used before. The screen, units and level are not reset for older formats: ask knowsPlay()
    // before using them.
    header.guided = false;
    header.rounds = 0;
    if (header.formatVersion == kClassicReplayFormatVersion) return true;

    uint8_t play = 0;
    NEED_BYTE(play, "the header");
    if (play != kClassicPlay && play != kGuidedPlay)
        return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: an unknown way of play %d",
                    (unsigned long long)offset_ - 1, play);
    header.guided = play == kGuidedPlay;
    uint64_t rounds = 0;
    if (!varint(rounds, "the header")) return false;
    // A guided match may have 0 rounds, meaning until Escape, but a classic game must have 0.
    if (rounds > uint64_t(kMaxMatchRounds) || (!header.guided && rounds != 0))
        return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: a match of %llu rounds",
                    (unsigned long long)offset_ - 1, (unsigned long long)rounds);
    header.rounds = int(rounds);
    if (!knowsPlay(header)) return true;
    return readPlay(header);
}

// Format 4 on: the screen the game started on, and who played each unit.
bool ReplayReader::readPlay(ReplayHeader &header) {
    uint8_t screen = 0;
    NEED_BYTE(screen, "the header");
    if (screen != kFullScreenPlay && screen != kWindowPlay)
        return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: an unknown screen %d",
                    (unsigned long long)offset_ - 1, screen);
    header.window = screen == kWindowPlay;
    uint64_t width = 0, height = 0;
    if (!varint(width, "the header") || !varint(height, "the header")) return false;
    // The sides are bounded before they are multiplied, so the product cannot overflow. It needs
    // its own limit: 8192 x 8192 passes both sides but is 67108864 pixels, above the 33177600
    // allowed.
    if (width < 1 || height < 1 || width > uint64_t(kMaxReplayScreenSide) || height > uint64_t(kMaxReplayScreenSide) ||
        width * height > uint64_t(kMaxReplayScreenPixels))
        return fail(ReplayReadState::Corrupt,
                    "corrupt at byte %llu: a screen of %llux%llu pixels (each side 1 to %d, at most %ld in all)",
                    (unsigned long long)offset_ - 1, (unsigned long long)width, (unsigned long long)height,
                    kMaxReplayScreenSide, kMaxReplayScreenPixels);
    header.width = int(width);
    header.height = int(height);
    uint8_t units = 0, level = uint8_t(Level::Normal);
    NEED_BYTE(units, "the header");
    // Any bit left after the shift names a unit that no match has.
    if (units >> kMatchMaxUnits)
        return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: the computer at units %#x (there are %d)",
                    (unsigned long long)offset_ - 1, units, kMatchMaxUnits);
    // The level byte is in the file only when the computer plays some unit. Reading it regardless
    // would swallow the first record's tag; without it the level stays Normal.
    if (units != 0) {
        NEED_BYTE(level, "the header");
        if (level > kMaxLevelByte)
            return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: an unknown level %d",
                        (unsigned long long)offset_ - 1, level);
    }
    header.computerUnits = units;
    header.level = Level(level);
    return true;
}

bool ReplayReader::readInput(FrameInput &input) {
    clearFrameInput(input);
    uint8_t flags = 0;
    NEED_BYTE(flags, "an input record");
    // The allowed bits depend on the format: flag 32, the pause, is fine from format 3 on and
    // damage in a format 2 file.
    if (flags & ~inputFlagBits(formatVersion_))
        return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: unknown input flags %#x",
                    (unsigned long long)offset_ - 1, flags);
    input.left = flags & kLeftBit;
    input.right = flags & kRightBit;
    input.fire = flags & kFireBit;
    input.quit = flags & kQuitBit;
    input.more = flags & kMoreBit;
    input.pause = flags & kPauseBit;

    uint64_t runs;
    if (!varint(runs, "a count of mouse reads")) return false;
    // Bounds the loop below, which stores one entry for each run.
    if (runs > uint64_t(kMaxMouseRuns))
        return fail(ReplayReadState::Corrupt,
                    "corrupt at byte %llu: %llu runs of mouse reads in one input (at most %d)",
                    (unsigned long long)offset_, (unsigned long long)runs, kMaxMouseRuns);
    // The game starts a part only when the last one is full.
    if (input.more && runs != uint64_t(kMaxMouseRuns))
        return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: an input continued before its reads filled it",
                    (unsigned long long)offset_);

    for (uint64_t i = 0; i < runs; ++i) {
        uint64_t dx, count;
        uint8_t buttons = 0;
        if (!varint(dx, "a mouse read")) return false;
        // unzigzag() drops the higher bits, so without this test 2^33 would come out as distance 0
        // and pass for a real read.
        if (dx > 0xffffffffull)
            return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: a mouse read beyond any window",
                        (unsigned long long)offset_);
        // Farther than any window reaches is damage, never a read: refused
        // here, so that the game's own arithmetic sees only what a mouse gives.
        const int32_t distance = unzigzag(dx);
        if (distance > kMaxReplayMouseDistance || distance < -kMaxReplayMouseDistance)
            return fail(ReplayReadState::Corrupt,
                        "corrupt at byte %llu: a mouse read %ld pixels from the centre, beyond any window",
                        (unsigned long long)offset_, long(distance));
        NEED_BYTE(buttons, "a mouse read");
        if (!varint(count, "a mouse read")) return false;
        if (count < 1 || count > uint64_t(kMaxEqualReads))
            return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: a mouse read repeated %llu times (1 to %d)",
                        (unsigned long long)offset_, (unsigned long long)count, kMaxEqualReads);
        // Equal reads share one run until it is full.
        const MouseReads *last = input.runCount > 0 ? &input.runs[input.runCount - 1] : nullptr;
        // Looks only within this part: the first run of a continued part may equal the last run of
        // the part before.
        if (last && last->dx == distance && last->buttons == buttons && last->count < kMaxEqualReads)
            return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: a run of mouse reads split in two",
                        (unsigned long long)offset_);
        input.runs[input.runCount++] = MouseReads{distance, buttons, uint16_t(count)};
    }
    return true;
}

bool ReplayReader::readRecord(ReplayRecord &record) {
    // Messages about a record as a whole point at its tag, not at wherever parsing had got to.
    recordStart_ = offset_;
    uint8_t tag = 0;
    if (!byte(tag)) {
        if (state_ != ReplayReadState::Reading) return false;
        // The data may end only between records and only after an end record; anywhere else it was
        // cut short.
        if (ended_) {
            state_ = ReplayReadState::Finished;
            return false;
        }
        return fail(ReplayReadState::CutShort, "cut short after frame %d: the file ends at byte %llu, before its end",
                    frame_, (unsigned long long)offset_);
    }
    if (ended_)
        return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: data after the end of the game",
                    (unsigned long long)recordStart_);
    if (tag != kInputRecord && tag != kCheckpointRecord && tag != kEndRecord)
        return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: unknown record %d",
                    (unsigned long long)recordStart_, tag);
    record.kind = ReplayRecordKind(tag);

    uint64_t delta;
    if (!varint(delta, "a frame number")) return false;
    // Compared before adding, so that a huge delta cannot overflow the frame. frame_ never passes
    // the limit, so the difference is not negative.
    if (delta > uint64_t(kMaxReplayFrame - frame_))
        return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: a frame beyond %d, more than a day of play",
                    (unsigned long long)recordStart_, kMaxReplayFrame);
    record.frame = frame_ + int(delta);

    // A frame's checkpoint comes before its drain, the end after its last
    // drain; the parts of one drain follow each other with nothing between.
    const int64_t drain = 2 * int64_t(record.frame) + 1;
    // Each frame f has two places in the order, 2f for its checkpoint and 2f + 1 for its drain.
    // After the input of frame 7 the position is 15: another checkpoint for 7 (14) is refused, one
    // for 8 (16) is accepted, and an end at 7 (15) may share the drain's place. While an input
    // continues, only another input with a delta of 0 will do.
    const bool ok = record.kind == ReplayRecordKind::Input
                        ? (continues_ ? delta == 0 : drain > position_)
                        : !continues_ && (record.kind == ReplayRecordKind::End ? drain >= position_
                                                                                : drain - 1 > position_);
    if (!ok)
        return fail(ReplayReadState::Corrupt, "corrupt at byte %llu: a record out of order at frame %d",
                    (unsigned long long)recordStart_, record.frame);

    if (record.kind == ReplayRecordKind::Input) {
        if (!readInput(record.input)) return false;
        continues_ = record.input.more;
        position_ = drain;
    } else {
        const char *what = record.kind == ReplayRecordKind::End ? "the end record" : "a checkpoint";
        if (!fixed64(record.worldHash, what) || !fixed64(record.viewHash, what)) return false;
        position_ = record.kind == ReplayRecordKind::End ? drain : drain - 1;
        ended_ = record.kind == ReplayRecordKind::End;
    }
    // Moved on only after the whole record has been read: the next delta counts from here, and a
    // file cut short is reported as ending after this frame.
    frame_ = record.frame;
    return true;
}

// A record already peeked goes out first, so mixing peek() and next() neither skips nor repeats
// one. After false, the caller's record may be partly filled and must not be used.
bool ReplayReader::next(ReplayRecord &record) {
    if (hasPeeked_) {
        record = peeked_;
        hasPeeked_ = false;
        return true;
    }
    if (state_ != ReplayReadState::Reading) return false;
    return readRecord(record);
}

// Repeated calls give the same record until take() or next() consumes it. Null covers a clean end
// as well as a failure; the state tells which.
const ReplayRecord *ReplayReader::peek() {
    if (!hasPeeked_) {
        if (state_ != ReplayReadState::Reading || !readRecord(peeked_)) return nullptr;
        hasPeeked_ = true;
    }
    return &peeked_;
}

// Only clears the mark: the record behind an earlier peek() pointer stays until another is parsed
// over it.
void ReplayReader::take() { hasPeeked_ = false; }
