/*
 * Follows a running game against its recording by looking one record ahead in the reader. Each
 * hook peeks and takes a record only when it is the one due at that step, so anything else stays
 * queued for a later call. The first failure fixes the status, and finish() has the last word,
 * since only it can tell whether both games ended together.
 */
#include "replay/ReplayCheck.h"

#include <cstdio>
#include <cstring>

#include "replay/ReplayReader.h"
#include "replay/WorldHash.h"
#include "shell/PrintableName.h"

ReplayCheck::ReplayCheck(ReplayReader &reader, const ReplayHeader &header, const char *path, const char *gameVersion)
    : reader_(reader), header_(header), shownPath_(printableName(path)), gameVersion_(gameVersion) {}

void ReplayCheck::differs(int step, const char *what) {
    if (status_ != kReplayMatches) return;
    status_ = kReplayDiffers;
    // Another version is no failure in itself; it is only offered as the explanation once a
    // difference has been found.
    if (std::strcmp(header_.gameVersion, gameVersion_) != 0)
        std::fprintf(stderr, "%s: frame %d: %s; this replay was made by version %s and no longer plays the same game\n",
                     shownPath_.c_str(), step, what, printableName(header_.gameVersion).c_str());
    else
        std::fprintf(stderr, "%s: frame %d: %s\n", shownPath_.c_str(), step, what);
}

void ReplayCheck::unreadable() {
    if (status_ != kReplayMatches) return;
    status_ = kReplayUnreadable;
    // A file cut short still tells how far the game went as recorded.
    std::fprintf(stderr, "%s: %s%s\n", shownPath_.c_str(), reader_.error(),
                 reader_.state() == ReplayReadState::CutShort ? "; the game matched the recording up to there" : "");
}

void ReplayCheck::compare(const ReplayRecord &record, int step) {
    // The world comes first: when both hashes differ, only the world is told.
    if (record.worldHash != hashWorld())
        differs(step, "the world is not as recorded");
    else if (record.viewHash != hashView())
        differs(step, "the camera is not as recorded");
}

void ReplayCheck::afterFrame(int step) {
    const ReplayRecord *record = reader_.peek();
    if (record && record->kind == ReplayRecordKind::Checkpoint && record->frame == step) {
        compare(*record, step);
        reader_.take();
    }
}

bool ReplayCheck::goesOn(int step) {
    const ReplayRecord *record = reader_.peek();
    if (record && record->kind == ReplayRecordKind::End && record->frame == step) {
        differs(step, "the recorded game ended here, but this one goes on");
        return false;
    }
    return true;
}

int ReplayCheck::finish(int lastStep, bool stopped) {
    if (!stopped) {
        // The game ended by itself or by the recorded quit: the file must end here too.
        const ReplayRecord *record = reader_.peek();
        if (record && record->kind == ReplayRecordKind::End && record->frame == lastStep) {
            compare(*record, lastStep);
            reader_.take();
            // Peeking once more makes the reader look past the end record: only a clean end of the
            // data gives Finished, while a stray byte makes it Corrupt.
            if (!reader_.peek() && reader_.state() != ReplayReadState::Finished) unreadable();
        } else if (record) {
            char what[96];
            std::snprintf(what, sizeof what, "the game ended here, but the recorded one goes on to frame %d",
                          record->frame);
            differs(lastStep, what);
        } else {
            unreadable();
        }
    } else if (reader_.state() == ReplayReadState::CutShort || reader_.state() == ReplayReadState::Corrupt) {
        // Leaving early is no fault, so only damage the reader has already met counts.
        unreadable();
    }
    // Steps count from 0: a game over at step 99 prints 100 frames.
    std::printf("frames %d hash %016llx\n", lastStep + 1, (unsigned long long)hashWorld());
    return status_;
}
