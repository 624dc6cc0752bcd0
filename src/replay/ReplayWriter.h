#pragma once

#include <cstdint>

#include "replay/ReplayFormat.h"

// Writes a replay file record by record, each with one write of its own, so
// that a game killed at any moment leaves a file readable up to its last
// whole record. Nothing is allocated after open().
class ReplayWriter {
public:
    ReplayWriter() = default;
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter &) = delete;
    ReplayWriter &operator=(const ReplayWriter &) = delete;

    // Creates or empties the file and writes the header. False, with a line
    // on the console, when it cannot.
    bool open(const char *path, const ReplayHeader &header);
    // False once a write has failed (said once on the console); the writer
    // then stays closed and the game goes on unrecorded.
    bool write(const ReplayRecord &record);
    void close();
    bool isOpen() const { return fd_ >= 0; }

private:
    bool writeAll(const uint8_t *bytes, size_t size);

    int fd_ = -1;
    int previousFrame_ = 0;
    char path_[256] = "";  // for the message when a write fails; long names are cut
};
