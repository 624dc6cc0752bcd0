#pragma once

// The replay file: a header, then records, each a tag byte and its fields.
// Whole numbers are LEB128 varints (signed ones zigzag-coded first), hashes
// and the seed fixed 8-byte little-endian. docs/replay.md has the layout,
// the limits and why each field is there.

#include <cstddef>
#include <cstdint>

#include "guided/Match.h"
#include "input/FrameInput.h"

constexpr char kReplayMagic[8] = {'V', 'K', 'R', 'E', 'P', 'L', 'A', 'Y'};
// 2 adds the way of play after the seed, 3 the pause in an input's flags;
// format 1 and 2 files are still read.
constexpr int kReplayFormatVersion = 3;
constexpr int kClassicReplayFormatVersion = 1;
constexpr int kPauseReplayFormatVersion = 3;  // the first with kPauseBit
constexpr int kMaxGameVersionLength = 63;  // bytes of the version string, printable ASCII
// The last frame a replay may name: about seven months of play at 110 frames a second.
constexpr int kMaxReplayFrame = 2147483646;

// Record tags.
constexpr uint8_t kInputRecord = 1;       // the input of the drain after a frame
constexpr uint8_t kCheckpointRecord = 2;  // the hashes after a frame in which the turn passed
constexpr uint8_t kEndRecord = 3;         // the hashes when the game ended; nothing follows

// The way of play after a format 2 header's seed; other values are refused.
constexpr uint8_t kClassicPlay = 0;
constexpr uint8_t kGuidedPlay = 1;

// Bits of an input record's flag byte; the others must be clear.
constexpr uint8_t kLeftBit = 1;
constexpr uint8_t kRightBit = 2;
constexpr uint8_t kFireBit = 4;
constexpr uint8_t kQuitBit = 8;
constexpr uint8_t kMoreBit = 16;
constexpr uint8_t kPauseBit = 32;  // format 3 on
constexpr uint8_t kInputFlagBits = kLeftBit | kRightBit | kFireBit | kQuitBit | kMoreBit;
// The flags an input of a file of this format may have set.
constexpr uint8_t inputFlagBits(int formatVersion) {
    return formatVersion >= kPauseReplayFormatVersion ? kInputFlagBits | kPauseBit : kInputFlagBits;
}

// The largest record: tag, frame delta, flags, run count, and every run at
// its widest (dx 5 bytes, buttons 1, count 3).
constexpr size_t kMaxRecordSize = 1 + 5 + 1 + 1 + kMaxMouseRuns * (5 + 1 + 3);
// At most: the way of play is a byte, the rounds a varint of at most kMaxMatchRounds (2 bytes).
constexpr size_t kHeaderSize = sizeof kReplayMagic + 2 + 1 + kMaxGameVersionLength + 8 + 1 + 2;

struct ReplayHeader {
    int formatVersion;
    char gameVersion[kMaxGameVersionLength + 1];  // the game that recorded it, zero-terminated
    uint64_t seed;                                // the world's number (a guided match's first world)
    bool guided = false;                          // played guided: its steps, camera, flight limit and rounds
    int rounds = 0;                               // a guided match's rounds; 0: until Escape
};

enum class ReplayRecordKind : uint8_t { Input = kInputRecord, Checkpoint = kCheckpointRecord, End = kEndRecord };

struct ReplayRecord {
    ReplayRecordKind kind;
    int frame;            // Input: the frame the drain follows; Checkpoint, End: the frame just run
    FrameInput input;     // Input only
    uint64_t worldHash;   // Checkpoint and End: hashWorld()
    uint64_t viewHash;    // Checkpoint and End: hashView()
};

// The bytes of a header or a record, into `out` (room for kHeaderSize or
// kMaxRecordSize bytes); a record's frame is written as its distance from
// `previousFrame`, the frame of the record before it (0 for the first).
size_t encodeReplayHeader(const ReplayHeader &header, uint8_t *out);
size_t encodeReplayRecord(const ReplayRecord &record, int previousFrame, uint8_t *out);
