#pragma once

#include <cstdint>
#include <string>

#include "replay/ReplayWriter.h"

// How often, in steps, a recording looks whether its file is still at its
// path: a stat a second or so, so that a file removed or replaced during the
// game is found while it is played, not only at its end.
constexpr int kRecordingCheckSteps = 100;

// Writing the game as it is played. Prepared before the window opens, so
// that a file that cannot be written stops the start; started once the
// platform is up and the world is generated, before the first step; from
// then on the step hands it every input just before it is applied, and the
// step's frame count and checkpoints follow from them: one drain (in one or
// more parts) a step, a checkpoint wherever the turn passed.
//
// A recording that fails during the game is lost: said once on the console,
// the game goes on unrecorded, and lost() tells the caption and main.
class Recording {
public:
    // Opens the file (an existing one stays as it is until start()). False,
    // with a line on the console, when it cannot be written.
    bool prepare(const char *path, const ReplayHeader &header);
    // The start failed: a file prepare() made is removed.
    void abandon();
    // The game starts: the header in place, the World as generated.
    void start();
    // start() with the header a network game's host gave.
    void start(const ReplayHeader &header);
    // prepare() and start() at once: false when the file cannot be written.
    bool open(const char *path, const ReplayHeader &header);
    // Every part of every drain, the World still as the step's frame left it.
    void record(const FrameInput &input);
    // After the game: the end record, with the step count and final hashes,
    // which are also printed ("frames N hash H") unless the recording was
    // lost. Does nothing when not open. False when the recording was lost.
    bool close();
    bool isOpen() const { return open_; }
    bool lost() const { return writer_.failed(); }

private:
    void writeHashes(ReplayRecordKind kind, int frame);
    // Said once, when the writer first fails.
    void sayIfLost();

    // All of it set up at start, so that recording allocates nothing per step.
    ReplayWriter writer_;
    ReplayRecord record_{};  // the one being written
    FrameInput last_{};      // the input applied last, without `more`
    int frame_ = 0;          // the step whose drain comes next
    int framesWritten_ = 0;  // drains whose every record is in the file
    bool midDrain_ = false;  // the last part had more to come
    int unit_ = 0;           // whose turn it was when the last step began
    bool open_ = false;
    bool lossSaid_ = false;
    std::string shownPath_;  // the file's name as messages print it
};
