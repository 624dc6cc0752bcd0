#include "replay/ReplayWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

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
    if (header.formatVersion == kClassicReplayFormatVersion) return n;
    out[n++] = header.guided ? kGuidedPlay : kClassicPlay;
    n += putVarint(uint64_t(header.rounds), out + n);  // 0 to kMaxMatchRounds: one or two bytes
    return n;
}

size_t encodeReplayRecord(const ReplayRecord &record, int previousFrame, uint8_t *out) {
    size_t n = 0;
    out[n++] = uint8_t(record.kind);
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

ReplayWriter::~ReplayWriter() { close(); }

bool ReplayWriter::open(const char *path, const ReplayHeader &header) {
    close();
    std::snprintf(path_, sizeof path_, "%s", path);
    fd_ = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        std::fprintf(stderr, "%s: cannot record the game: %s\n", path_, std::strerror(errno));
        return false;
    }
    previousFrame_ = 0;
    uint8_t bytes[kHeaderSize];
    return writeAll(bytes, encodeReplayHeader(header, bytes));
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
        const ssize_t written = ::write(fd_, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            std::fprintf(stderr, "%s: the recording stopped: %s\n", path_,
                         written < 0 ? std::strerror(errno) : "nothing could be written");
            close();
            return false;
        }
        bytes += written;
        size -= size_t(written);
    }
    return true;
}

void ReplayWriter::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}
