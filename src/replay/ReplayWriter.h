#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "replay/ReplayFormat.h"

// Writes a replay file record by record, each with one write of its own, so
// that a game killed at any moment leaves a file readable up to its last
// whole record. Nothing is allocated after begin() until a write fails.
//
// Every write and the close are checked; the first failure closes the file,
// the writer keeps why (problem()) and writes nothing more, and the caller
// says so.
class ReplayWriter {
public:
    ReplayWriter() = default;
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter &) = delete;
    ReplayWriter &operator=(const ReplayWriter &) = delete;

    // Before the game starts: opens the file, creating it when missing. A
    // file made here gets its header now, so that a full disk or a file size
    // limit is found before anything else starts; an existing file is left
    // as it is until begin(). False, with problem() set, when it cannot.
    bool prepare(const char *path, const ReplayHeader &header);
    // The game starts: an existing file is emptied and given the header.
    bool begin();
    // begin() with another header than prepare() was given (a network game's,
    // known only once the host has answered).
    bool begin(const ReplayHeader &header);
    // The start failed: a file prepare() made is removed, one that was there
    // is left as it was.
    void abandon();
    // prepare() and begin() at once.
    bool open(const char *path, const ReplayHeader &header) { return prepare(path, header) && begin(); }

    bool write(const ReplayRecord &record);
    // False when the file is no longer at its path: removed, renamed, or
    // replaced by another file or a folder. Then it counts as failed.
    bool stillInPlace();
    // False when the close itself failed, or when anything before failed.
    bool close();

    bool isOpen() const { return fd_ >= 0; }
    bool failed() const { return !problem_.empty(); }
    const std::string &problem() const { return problem_; }  // why it failed, "" while it has not
    bool gone() const { return gone_; }  // failed because the file left its path

private:
    bool writeAll(const uint8_t *bytes, size_t size);
    void fail(const std::string &why);

    int fd_ = -1;
    bool created_ = false;         // made by prepare(), not there before
    bool begun_ = false;           // the header is in the file
    dev_t device_ = 0;             // the file opened, to find it still at its path
    ino_t inode_ = 0;
    std::string path_;
    uint8_t header_[kHeaderSize];  // written by begin() into a file that was there
    size_t headerSize_ = 0;
    int previousFrame_ = 0;
    std::string problem_;
    bool gone_ = false;
};
