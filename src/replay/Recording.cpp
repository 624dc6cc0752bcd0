#include "replay/Recording.h"

#include <cstdio>

#include "combat/Team.h"
#include "replay/WorldHash.h"
#include "shell/PrintableName.h"
#include "shell/World.h"

bool Recording::prepare(const char *path, const ReplayHeader &header) {
    shownPath_ = printableName(path);
    lossSaid_ = false;
    if (!writer_.prepare(path, header)) {
        std::fprintf(stderr, "vorlakin: %s: cannot record the game: %s\n", shownPath_.c_str(),
                     writer_.problem().c_str());
        return false;
    }
    open_ = true;
    return true;
}

void Recording::abandon() {
    writer_.abandon();
    open_ = false;
}

void Recording::start(const ReplayHeader &header) {
    if (open_) writer_.begin(header);
    start();
}

void Recording::start() {
    clearFrameInput(last_);
    frame_ = 0;
    framesWritten_ = 0;
    midDrain_ = false;
    unit_ = world.team->currentUnit;
    if (open_) writer_.begin();
    sayIfLost();
}

bool Recording::open(const char *path, const ReplayHeader &header) {
    if (!prepare(path, header)) return false;
    start();
    return !lost();
}

void Recording::sayIfLost() {
    if (!open_ || lossSaid_ || !writer_.failed()) return;
    lossSaid_ = true;
    // Whatever reached the file before a failed write stays readable, but
    // it has no end record: no check can vouch for it.
    if (writer_.gone())
        std::fprintf(stderr, "vorlakin: recording lost: %s: %s\n", shownPath_.c_str(), writer_.problem().c_str());
    else
        std::fprintf(stderr, "vorlakin: recording lost: %s: %s (the file holds at most the first %d frames, and no end)\n",
                     shownPath_.c_str(), writer_.problem().c_str(), framesWritten_);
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
    if (frame_ > kMaxReplayFrame) {
        // No replay is longer: the file keeps the day, readable as one cut short.
        std::fprintf(stderr, "the recording stopped after a day of play, the longest a replay holds\n");
        open_ = false;
        writer_.close();
        return;
    }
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
    if (!input.more) {
        ++frame_;
        if (!writer_.failed()) framesWritten_ = frame_;
        if (frame_ % kRecordingCheckSteps == 0) writer_.stillInPlace();
    }
    sayIfLost();
}

bool Recording::close() {
    if (!open_) return true;
    // The frame count is the drains recorded; the last frame is one before.
    writeHashes(ReplayRecordKind::End, frame_ > 0 ? frame_ - 1 : 0);
    writer_.close();
    sayIfLost();
    open_ = false;
    if (writer_.failed()) return false;
    std::printf("frames %d hash %016llx\n", frame_, (unsigned long long)hashWorld());
    return true;
}
