#pragma once

// The replay file: a header, then records, each a tag byte and its fields.
// Whole numbers are LEB128 varints (signed ones zigzag-coded first), hashes
// and the seed fixed 8-byte little-endian. docs/replay.md has the layout,
// the limits and why each field is there.

#include <cstddef>
#include <cstdint>

#include "computer/Level.h"
#include "guided/Match.h"
#include "input/FrameInput.h"

constexpr char kReplayMagic[8] = {'V', 'K', 'R', 'E', 'P', 'L', 'A', 'Y'};
// 2 adds the way of play after the seed, 3 the pause in an input's flags,
// 4 the screen and who played after the rounds; files of formats 1 to 3 are still read.
constexpr int kReplayFormatVersion = 4;
constexpr int kClassicReplayFormatVersion = 1;
constexpr int kPauseReplayFormatVersion = 3;   // the first with kPauseBit
constexpr int kScreenReplayFormatVersion = 4;  // the first with the screen and the seats
constexpr int kMaxGameVersionLength = 63;  // bytes of the version string, printable ASCII
// The last frame a replay may name: a day of play at the game's 110 steps a
// second. A longer game than that is no game; the bound keeps a file that
// jumps far ahead from keeping --verify busy for hours.
constexpr int kReplayStepsPerSecond = 110;
constexpr int kMaxReplayFrame = kReplayStepsPerSecond * 60 * 60 * 24;
// How far from the centre a mouse read may be: SDL 1.2 keeps the pointer's
// position in 16 bits, so no window is wider and no real read is farther.
constexpr int kMaxReplayMouseDistance = 65535;
// A recorded screen's side and its pixels in all: the most the options accept.
constexpr int kMaxReplayScreenSide = 8192;
constexpr long kMaxReplayScreenPixels = 7680L * 4320L;

// The screen after a format 4 header's rounds; other values are refused.
constexpr uint8_t kFullScreenPlay = 0;
constexpr uint8_t kWindowPlay = 1;
// The computer's level after its units, written only when it plays some:
// 0 easy, 1 normal, 2 hard.
static_assert(int(Level::Easy) == 0 && int(Level::Normal) == 1 && int(Level::Hard) == 2, "the file's level bytes");
constexpr uint8_t kMaxLevelByte = uint8_t(Level::Hard);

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
// At most: the way of play is a byte, the rounds a varint of at most
// kMaxMatchRounds (2 bytes); the screen a byte and two sides of at most
// 3 bytes; the computer's units a byte and its level another.
constexpr size_t kHeaderSize = sizeof kReplayMagic + 2 + 1 + kMaxGameVersionLength + 8 + 1 + 2 + 1 + 3 + 3 + 1 + 1;

struct ReplayHeader {
    int formatVersion;
    char gameVersion[kMaxGameVersionLength + 1];  // the game that recorded it, zero-terminated
    uint64_t seed;                                // the world's number (a guided match's first world)
    bool guided = false;                          // played guided: its steps, camera, flight limit and rounds
    int rounds = 0;                               // a guided match's rounds; 0: until Escape
    // Format 4 on (knowsPlay): the screen the game started on and who played.
    // An older file says neither: it is watched on the screen asked for, and
    // its players are not named.
    bool window = false;                          // a window, not full screen
    int width = 1280, height = 1024;              // the window's or the full screen's size, pixels
    uint8_t computerUnits = 0;                    // bit i set: the computer played unit i; the others a person
    Level level = Level::Normal;                  // the computer's, when it played some unit
};

// The file says on which screen the game started and who played each unit.
inline bool knowsPlay(const ReplayHeader &header) { return header.formatVersion >= kScreenReplayFormatVersion; }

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
