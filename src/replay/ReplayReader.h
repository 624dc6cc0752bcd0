#pragma once

#include <cstdint>
#include <cstdio>

#include "replay/ReplayFormat.h"

// How far a reader has got.
enum class ReplayReadState {
    Reading,   // records may follow
    Finished,  // the end record came, and nothing after it
    CutShort,  // the file ends before its end record (a game killed, a copy broken off)
    Corrupt,   // a byte that no replay holds, or a file that cannot be read
};

// Reads a replay file as a stream: a buffer of fixed size, whatever the
// file's size; every count and length is checked against its limit before
// it is used, and each record against the ones before it. Anything wrong
// ends the reading with one line in error().
class ReplayReader {
public:
    static constexpr size_t kBufferSize = 4096;  // bytes read from the file at a time

    ReplayReader() = default;
    ~ReplayReader();
    ReplayReader(const ReplayReader &) = delete;
    ReplayReader &operator=(const ReplayReader &) = delete;

    // False when the file cannot be opened or is not a plain file.
    bool openFile(const char *path);
    // Bytes already in memory (the fuzzer's); they must outlive the reader.
    void openMemory(const uint8_t *data, size_t size);

    // The header; call once, first.
    bool readHeader(ReplayHeader &header);
    // The next record; false when there is none, with state() saying why.
    bool next(ReplayRecord &record);
    // The next record without taking it, or null; take() moves past it.
    const ReplayRecord *peek();
    void take();

    ReplayReadState state() const { return state_; }
    const char *error() const { return error_; }  // "" while all is well
    uint64_t offset() const { return offset_; }   // bytes taken from the file so far
    int lastFrame() const { return frame_; }       // the frame of the last record read (ahead of the game)

private:
    bool byte(uint8_t &value);
    bool varint(uint64_t &value, const char *what);
    bool fixed64(uint64_t &value, const char *what);
    bool readPlay(ReplayHeader &header);
    bool readRecord(ReplayRecord &record);
    bool readInput(FrameInput &input);
    bool fail(ReplayReadState state, const char *format, ...) __attribute__((format(printf, 3, 4)));

    std::FILE *file_ = nullptr;
    const uint8_t *memory_ = nullptr;
    size_t memorySize_ = 0;

    uint8_t buffer_[kBufferSize];
    size_t bufferBegin_ = 0, bufferEnd_ = 0;
    uint64_t offset_ = 0;
    uint64_t recordStart_ = 0;

    ReplayReadState state_ = ReplayReadState::Reading;
    char error_[200] = "";

    int formatVersion_ = kClassicReplayFormatVersion;  // the header's

    // What the records so far allow next.
    int frame_ = 0;                  // of the last record
    int64_t position_ = -1;          // 2 x frame, + 1 for a drain or the end: records only move forward
    bool continues_ = false;         // the last input record had more to come
    bool ended_ = false;             // the end record was read

    ReplayRecord peeked_;
    bool hasPeeked_ = false;
};
