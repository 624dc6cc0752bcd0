#include "replay/Recording.h"

#include <cstdio>
#include <cstring>

#include "combat/Team.h"
#include "replay/ReplayWriter.h"
#include "replay/WorldHash.h"
#include "shell/Events.h"
#include "shell/Version.h"
#include "shell/World.h"

namespace {

// All of it set up at open, so that recording allocates nothing per frame.
struct Recording {
    ReplayWriter writer;
    ReplayRecord record;   // the one being written
    FrameInput last;       // the input applied last, without `more`
    int frame = 0;         // the frame whose drain comes next
    bool midDrain = false;  // the last part had more to come
    int unit = 0;          // whose turn it was when the last frame began
};

Recording recording;

void writeHashes(ReplayRecordKind kind, int frame) {
    recording.record.kind = kind;
    recording.record.frame = frame;
    recording.record.worldHash = hashWorld();
    recording.record.viewHash = hashView();
    recording.writer.write(recording.record);
}

// Each drain follows one frame. A frame in which the turn passed gets a
// checkpoint before its input; an input goes out only when it differs from
// the one before, and the parts of a long drain all go out.
void recordInput(const FrameInput &input) {
    if (!recording.midDrain) {
        const int unit = world.team->currentUnit;
        if (unit != recording.unit) writeHashes(ReplayRecordKind::Checkpoint, recording.frame);
        recording.unit = unit;
    }
    if (recording.midDrain || !sameFrameInput(input, recording.last)) {
        recording.record.kind = ReplayRecordKind::Input;
        recording.record.frame = recording.frame;
        recording.record.input = input;
        recording.writer.write(recording.record);
    }
    recording.last = input;
    recording.last.more = false;
    recording.midDrain = input.more;
    if (!input.more) ++recording.frame;
}

}  // namespace

bool openRecording(const char *path, uint64_t seed, bool guided, int rounds) {
    ReplayHeader header;
    header.formatVersion = kReplayFormatVersion;
    std::snprintf(header.gameVersion, sizeof header.gameVersion, "%s", kGameVersion);
    header.seed = seed;
    header.guided = guided;
    header.rounds = guided ? rounds : 0;
    if (!recording.writer.open(path, header)) return false;
    clearFrameInput(recording.last);
    recording.frame = 0;
    recording.midDrain = false;
    recording.unit = world.team->currentUnit;
    inputListener = recordInput;
    return true;
}

void closeRecording() {
    if (inputListener != recordInput) return;
    inputListener = nullptr;
    // The frame count is the drains recorded; the last frame is one before.
    writeHashes(ReplayRecordKind::End, recording.frame > 0 ? recording.frame - 1 : 0);
    recording.writer.close();
    std::printf("frames %d hash %016llx\n", recording.frame, (unsigned long long)hashWorld());
}
