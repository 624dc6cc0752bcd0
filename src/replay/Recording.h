#pragma once

#include <cstdint>

#include "replay/ReplayWriter.h"

// Writing the game as it is played. Opened once the platform has started
// and the world is generated, before the first step; from then on the step
// hands it every input just before it is applied, and the step's frame
// count and checkpoints follow from them: one drain (in one or more parts)
// a step, a checkpoint wherever the turn passed.
class Recording {
public:
    // Creates or empties the file and writes `header`, whose format and
    // version the caller sets. False, with a line on the console, when the
    // file cannot be written.
    bool open(const char *path, const ReplayHeader &header);
    // Every part of every drain, the World still as the step's frame left it.
    void record(const FrameInput &input);
    // After the game: the end record, with the step count and final hashes,
    // which are also printed ("frames N hash H"). Does nothing when not open.
    void close();
    bool isOpen() const { return open_; }

private:
    void writeHashes(ReplayRecordKind kind, int frame);

    // All of it set up at open, so that recording allocates nothing per step.
    ReplayWriter writer_;
    ReplayRecord record_{};  // the one being written
    FrameInput last_{};      // the input applied last, without `more`
    int frame_ = 0;          // the step whose drain comes next
    bool midDrain_ = false;  // the last part had more to come
    int unit_ = 0;           // whose turn it was when the last step began
    bool open_ = false;
};
