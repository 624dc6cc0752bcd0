#include "replay/Verify.h"

#include <cstdio>
#include <cstring>

#include "guided/GuidedPlay.h"
#include "input/ReplaySource.h"
#include "replay/ReplayReader.h"
#include "replay/WorldHash.h"
#include "shell/Display.h"
#include "shell/Events.h"
#include "shell/Frame.h"
#include "shell/FramePacing.h"
#include "shell/Random.h"
#include "shell/Version.h"
#include "shell/World.h"

namespace {

// The first thing found wrong decides the status; later ones are not told,
// since a game that went another way only differs more from then on.
struct Verdict {
    const char *path;
    const ReplayHeader &header;
    int status = kReplayMatches;

    void differs(int frame, const char *what) {
        if (status != kReplayMatches) return;
        status = kReplayDiffers;
        if (std::strcmp(header.gameVersion, kGameVersion) != 0)
            std::fprintf(stderr,
                         "%s: frame %d: %s; this replay was made by version %s and no longer plays the same game\n",
                         path, frame, what, header.gameVersion);
        else
            std::fprintf(stderr, "%s: frame %d: %s\n", path, frame, what);
    }
    void unreadable(const ReplayReader &reader) {
        if (status != kReplayMatches) return;
        status = kReplayUnreadable;
        // A file cut short still tells how far the game went as recorded.
        std::fprintf(stderr, "%s: %s%s\n", path, reader.error(),
                     reader.state() == ReplayReadState::CutShort ? "; the game matched the recording up to there" : "");
    }
    void compare(const ReplayRecord &record, int frame) {
        if (record.worldHash != hashWorld())
            differs(frame, "the world is not as recorded");
        else if (record.viewHash != hashView())
            differs(frame, "the camera is not as recorded");
    }
};

}  // namespace

int playAndCheck(ReplayReader &reader, const ReplayHeader &header, const char *path, const ReplayViewer &viewer) {
    seedRandom(gameRandom, header.seed);
    generateWorld();
    // A guided game replays its steps: the same frame with the flight limit and
    // the camera in it, then the one drain, then the match, which makes each
    // next round's world from the last seed + 1. Checked without a window, the
    // steps are taken undrawn, as the live loop takes most of its steps.
    const bool shown = viewer.shown;
    if (header.guided) {
        GuidedSetup setup;
        setup.seed = header.seed;
        setup.rounds = header.rounds;
        setup.width = display.width;
        setup.height = display.height;
        setup.shown = shown;
        const FramePacing pacing = framePacing;
        startGuidedPlay(setup);
        framePacing = pacing;  // a replay keeps its own pace
    }

    Verdict verdict{path, header};
    ReplaySource source(reader);
    int frame = 0;
    bool stopped = false;  // by the viewer, or for want of input
    for (;; ++frame) {
        if (header.guided)
            runGuidedFrame(shown);
        else
            runFrame();
        const ReplayRecord *record = reader.peek();
        if (record && record->kind == ReplayRecordKind::Checkpoint && record->frame == frame) {
            verdict.compare(*record, frame);
            reader.take();
        }
        if (!takeInput(source)) {
            stopped = true;
            break;
        }
        if (header.guided) {
            finishGuidedStep();
            if (guidedPlay.ended) break;
        } else if (world.quitRequested) {
            break;
        }
        record = reader.peek();
        if (record && record->kind == ReplayRecordKind::End && record->frame == frame) {
            verdict.differs(frame, "the recorded game ended here, but this one goes on");
            stopped = true;
            break;
        }
        if (viewer.wantsToStop && viewer.wantsToStop()) {
            stopped = true;
            break;
        }
        if (viewer.betweenFrames) viewer.betweenFrames();
    }
    const int frames = frame + 1;

    // The game ended by itself or by the recorded quit: the file must end here too.
    if (!stopped) {
        const ReplayRecord *record = reader.peek();
        if (record && record->kind == ReplayRecordKind::End && record->frame == frame) {
            verdict.compare(*record, frame);
            reader.take();
            if (!reader.peek() && reader.state() != ReplayReadState::Finished) verdict.unreadable(reader);
        } else if (record) {
            char what[96];
            std::snprintf(what, sizeof what, "the game ended here, but the recorded one goes on to frame %d",
                          record->frame);
            verdict.differs(frame, what);
        } else {
            verdict.unreadable(reader);
        }
    } else if (reader.state() == ReplayReadState::CutShort || reader.state() == ReplayReadState::Corrupt) {
        verdict.unreadable(reader);
    }
    std::printf("frames %d hash %016llx\n", frames, (unsigned long long)hashWorld());
    if (header.guided) stopGuidedPlay();
    return verdict.status;
}

int verifyReplay(const char *path) {
    ReplayReader reader;
    ReplayHeader header;
    if (!reader.openFile(path) || !reader.readHeader(header)) {
        std::fprintf(stderr, "%s: %s\n", path, reader.error());
        return kReplayUnreadable;
    }
    // No window, no sound: nothing is shown, so nothing waits.
    const FramePacing pacing = framePacing;
    framePacing = kUnseenPacing;
    const int status = playAndCheck(reader, header, path, ReplayViewer{nullptr, nullptr});
    framePacing = pacing;
    freeWorld();
    return status;
}
