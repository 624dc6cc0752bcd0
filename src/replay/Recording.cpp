#include "replay/Recording.h"

#include <cstdio>

#include "combat/Team.h"
#include "replay/WorldHash.h"
#include "shell/World.h"

bool Recording::open(const char *path, const ReplayHeader &header) {
    if (!writer_.open(path, header)) return false;
    clearFrameInput(last_);
    frame_ = 0;
    midDrain_ = false;
    unit_ = world.team->currentUnit;
    open_ = true;
    return true;
}

void Recording::writeHashes(ReplayRecordKind kind, int frame) {
    record_.kind = kind;
    record_.frame = frame;
    record_.worldHash = hashWorld();
    record_.viewHash = hashView();
    writer_.write(record_);
}

// A step in which the turn passed gets a checkpoint before its input; an
// input goes out only when it differs from the one before, and the parts of
// a long drain all go out.
void Recording::record(const FrameInput &input) {
    if (!open_) return;
    if (!midDrain_) {
        const int unit = world.team->currentUnit;
        if (unit != unit_) writeHashes(ReplayRecordKind::Checkpoint, frame_);
        unit_ = unit;
    }
    if (midDrain_ || !sameFrameInput(input, last_)) {
        record_.kind = ReplayRecordKind::Input;
        record_.frame = frame_;
        record_.input = input;
        writer_.write(record_);
    }
    last_ = input;
    last_.more = false;
    midDrain_ = input.more;
    if (!input.more) ++frame_;
}

void Recording::close() {
    if (!open_) return;
    open_ = false;
    // The frame count is the drains recorded; the last frame is one before.
    writeHashes(ReplayRecordKind::End, frame_ > 0 ? frame_ - 1 : 0);
    writer_.close();
    std::printf("frames %d hash %016llx\n", frame_, (unsigned long long)hashWorld());
}
