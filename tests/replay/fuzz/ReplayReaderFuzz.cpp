// libFuzzer target: the replay reader on any bytes. It must never crash or
// read out of bounds, must end every file with a reason, and whatever it
// accepts must be the one way of writing it: the writer's bytes for each
// header and record read are exactly the bytes they were read from.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "replay/ReplayReader.h"

namespace {

void differs(const char *what, uint64_t offset) {
    std::fprintf(stderr, "%s at byte %llu does not write back as it was read\n", what, (unsigned long long)offset);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    ReplayReader reader;
    reader.openMemory(data, size);
    ReplayHeader header;
    uint8_t bytes[kHeaderSize > kMaxRecordSize ? kHeaderSize : kMaxRecordSize];
    if (reader.readHeader(header)) {
        const size_t n = encodeReplayHeader(header, bytes);
        if (n != reader.offset() || std::memcmp(bytes, data, n) != 0) differs("the header", 0);

        ReplayRecord record;
        int previousFrame = 0;
        uint64_t start = reader.offset();
        // Every other record through peek(), as the replay source reads them.
        for (int i = 0;; ++i) {
            if (i % 2) {
                const ReplayRecord *peeked = reader.peek();
                if (!peeked) break;
                record = *peeked;
                reader.take();
            } else if (!reader.next(record)) {
                break;
            }
            const size_t length = encodeReplayRecord(record, previousFrame, bytes);
            if (start + length != reader.offset() || std::memcmp(bytes, data + start, length) != 0)
                differs("a record", start);
            previousFrame = record.frame;
            start = reader.offset();
        }
    }
    if (reader.state() == ReplayReadState::Reading) {
        std::fprintf(stderr, "the reader stopped without a reason\n");
        std::abort();
    }
    if ((reader.state() == ReplayReadState::Finished) != (reader.error()[0] == '\0')) {
        std::fprintf(stderr, "a reader %s with the message \"%s\"\n",
                     reader.state() == ReplayReadState::Finished ? "finished" : "failed", reader.error());
        std::abort();
    }
    return 0;
}
