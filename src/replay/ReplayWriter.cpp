/*
 * Turns a replay header and its records into bytes and writes them to a file, keeping the first
 * failure. The encode functions only fill a buffer the caller has made large enough; the class
 * owns the descriptor and sends the bytes out through writeAll(). The order is prepare(), then
 * begin() or abandon(), then write() for each record and close() last. A descriptor of -1 means
 * closed, and begin() and write() then return false at once.
 */
#include "replay/ReplayWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// Seven bits a byte, lowest first, with the top bit set on all but the last: 300 becomes 0xAC
// 0x02, and 0 still takes one byte.
size_t putVarint(uint64_t value, uint8_t *out) {
    size_t n = 0;
    while (value >= 0x80) {
        out[n++] = uint8_t(value) | 0x80;
        value >>= 7;
    }
    out[n++] = uint8_t(value);
    return n;
}

// Small distances either way take one byte.
uint64_t zigzag(int32_t value) {
    // Folds the sign into the lowest bit: 0, -1, 1, -2 become 0, 1, 2, 3, so -64 to 63 fit in one
    // varint byte.
    return (uint32_t(value) << 1) ^ (value < 0 ? 0xffffffffu : 0u);
}

size_t putFixed64(uint64_t value, uint8_t *out) {
    for (int i = 0; i < 8; ++i) out[i] = uint8_t(value >> (8 * i));
    return 8;
}

}  // namespace

size_t encodeReplayHeader(const ReplayHeader &header, uint8_t *out) {
    size_t n = 0;
    std::memcpy(out, kReplayMagic, sizeof kReplayMagic);
    n += sizeof kReplayMagic;
    out[n++] = uint8_t(header.formatVersion);
    out[n++] = uint8_t(header.formatVersion >> 8);
    const size_t length = strnlen(header.gameVersion, kMaxGameVersionLength);
    out[n++] = uint8_t(length);
    std::memcpy(out + n, header.gameVersion, length);
    n += length;
    n += putFixed64(header.seed, out + n);
    // The version decides where the header ends: the classic one stops after the seed, and one for
    // which knowsPlay() is false stops after the rounds.
    if (header.formatVersion == kClassicReplayFormatVersion) return n;
    out[n++] = header.guided ? kGuidedPlay : kClassicPlay;
    n += putVarint(uint64_t(header.rounds), out + n);  // 0 to kMaxMatchRounds: one or two bytes
    if (!knowsPlay(header)) return n;
    out[n++] = header.window ? kWindowPlay : kFullScreenPlay;
    n += putVarint(uint64_t(header.width), out + n);  // 1 to kMaxReplayScreenSide: at most three bytes
    n += putVarint(uint64_t(header.height), out + n);
    out[n++] = header.computerUnits;
    if (header.computerUnits != 0) out[n++] = uint8_t(header.level);
    return n;
}

size_t encodeReplayRecord(const ReplayRecord &record, int previousFrame, uint8_t *out) {
    size_t n = 0;
    out[n++] = uint8_t(record.kind);
    // Stored as the distance from the last record, so frames must not go back: 130 after 100 is
    // the single byte 30, while a negative distance would become a ten-byte number.
    n += putVarint(uint64_t(record.frame - previousFrame), out + n);
    if (record.kind == ReplayRecordKind::Input) {
        const FrameInput &input = record.input;
        out[n++] = uint8_t((input.left ? kLeftBit : 0) | (input.right ? kRightBit : 0) |
                           (input.fire ? kFireBit : 0) | (input.quit ? kQuitBit : 0) | (input.more ? kMoreBit : 0) |
                           (input.pause ? kPauseBit : 0));
        n += putVarint(uint64_t(input.runCount), out + n);
        for (int i = 0; i < input.runCount; ++i) {
            const MouseReads &reads = input.runs[i];
            n += putVarint(zigzag(reads.dx), out + n);
            out[n++] = reads.buttons;
            n += putVarint(reads.count, out + n);
        }
    } else {
        n += putFixed64(record.worldHash, out + n);
        n += putFixed64(record.viewHash, out + n);
    }
    return n;
}

ReplayWriter::~ReplayWriter() {
    if (fd_ >= 0) ::close(fd_);
}

void ReplayWriter::fail(const std::string &why) {
    if (problem_.empty()) problem_ = why;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool ReplayWriter::prepare(const char *path, const ReplayHeader &header) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    problem_.clear();
    gone_ = false;
    path_ = path;
    begun_ = false;
    previousFrame_ = 0;
    headerSize_ = encodeReplayHeader(header, header_);
    // A file size limit (ulimit -f) would end the game by SIGXFSZ at the
    // first write past it; ignored, that write fails with EFBIG like any
    // other, and the game goes on unrecorded.
    std::signal(SIGXFSZ, SIG_IGN);

    // Made afresh where nothing was; otherwise opened as it is, and emptied
    // only once the game has started.
    fd_ = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // O_EXCL lets the first open succeed only where no file was, so this tells whether a failed
    // start may delete it.
    created_ = fd_ >= 0;
    // Never waits on a pipe put there: no reader is no file to record to.
    if (fd_ < 0 && errno == EEXIST) fd_ = ::open(path, O_WRONLY | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        problem_ = std::strerror(errno);
        return false;
    }
    struct stat info;
    if (fstat(fd_, &info) != 0) {
        fail(std::strerror(errno));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        fail("it is not a regular file");
        return false;
    }
    device_ = info.st_dev;
    inode_ = info.st_ino;
    if (!created_) return true;
    begun_ = true;
    if (writeAll(header_, headerSize_)) return true;
    ::unlink(path_.c_str());  // made just now, and of no use
    created_ = false;
    return false;
}

bool ReplayWriter::begin() {
    if (fd_ < 0) return false;
    if (begun_) return true;
    begun_ = true;
    // The position is already 0 here: either nothing was written since the open, or begin() with a
    // header moved it back. ftruncate() itself would leave it where it was.
    if (ftruncate(fd_, 0) != 0) {
        fail(std::strerror(errno));
        return false;
    }
    return writeAll(header_, headerSize_);
}

bool ReplayWriter::begin(const ReplayHeader &header) {
    if (fd_ < 0) return false;
    headerSize_ = encodeReplayHeader(header, header_);
    // A file prepare() made already holds the first header: written again.
    if (begun_ && ::lseek(fd_, 0, SEEK_SET) != 0) {
        fail(std::strerror(errno));
        return false;
    }
    // Cleared so that begin() empties the file again; the new header may be shorter than the one
    // already there.
    begun_ = false;
    return begin();
}

void ReplayWriter::abandon() {
    // The path is checked before the unlink, so that another file put there since is not deleted.
    // A failed check closes the descriptor, hence the second test of fd_.
    if (created_ && fd_ >= 0 && stillInPlace()) ::unlink(path_.c_str());
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    created_ = false;
}

bool ReplayWriter::write(const ReplayRecord &record) {
    if (fd_ < 0) return false;
    uint8_t bytes[kMaxRecordSize];
    const size_t size = encodeReplayRecord(record, previousFrame_, bytes);
    previousFrame_ = record.frame;
    return writeAll(bytes, size);
}

bool ReplayWriter::writeAll(const uint8_t *bytes, size_t size) {
    while (size > 0) {
        // A write may take only part of the bytes, so the loop goes on from where it stopped; one
        // interrupted before it wrote anything is tried again.
        const ssize_t written = ::write(fd_, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            fail(written < 0 ? std::strerror(errno) : "nothing could be written");
            return false;
        }
        bytes += written;
        size -= size_t(written);
    }
    return true;
}

bool ReplayWriter::stillInPlace() {
    if (fd_ < 0) return !failed();
    struct stat info;
    if (::stat(path_.c_str(), &info) != 0) {
        gone_ = errno == ENOENT;
        fail(errno == ENOENT ? "the file was removed during the game" : std::strerror(errno));
        return false;
    }
    if (info.st_dev != device_ || info.st_ino != inode_) {
        gone_ = true;
        fail(S_ISDIR(info.st_mode) ? "the file was replaced by a folder during the game"
                                   : "the file was replaced during the game");
        return false;
    }
    return true;
}

bool ReplayWriter::close() {
    if (fd_ < 0) return !failed();
    if (!stillInPlace()) return false;
    const int result = ::close(fd_);
    // Given up whatever close() returned, so that the destructor cannot close the same number
    // again when it may already belong to another file.
    fd_ = -1;
    if (result != 0 && errno != EINTR) problem_ = std::strerror(errno);
    return !failed();
}
