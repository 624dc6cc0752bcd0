#pragma once

#include <string>

#include "replay/ReplayFormat.h"

class ReplayReader;

// Exit statuses of a replay played back or verified.
constexpr int kReplayMatches = 0;     // every checkpoint as recorded
constexpr int kReplayDiffers = 1;     // the game no longer plays the same
constexpr int kReplayUnreadable = 2;  // missing, not a replay, corrupt or cut short

// A replay compared with the game as the game plays it: the step asks it
// after each frame and after each step, and once at the end. The first thing
// found wrong decides the status; later ones are not told, since a game that
// went another way only differs more from then on.
class ReplayCheck {
public:
    // `reader` has read `header` from `path`; `gameVersion` is this game's.
    ReplayCheck(ReplayReader &reader, const ReplayHeader &header, const char *path, const char *gameVersion);

    // The checkpoint recorded for the step whose frame just ran, if any.
    void afterFrame(int step);
    // After a step the game goes on from: false when the recorded game ended there.
    bool goesOn(int step);
    // The game is over at `lastStep`: by its own rules or a recorded quit, or
    // `stopped` (the viewer left, or the file gave no more input). Prints
    // "frames N hash H" and any problem; returns the exit status.
    int finish(int lastStep, bool stopped);

    int status() const { return status_; }

private:
    void differs(int step, const char *what);
    void unreadable();
    void compare(const ReplayRecord &record, int step);

    ReplayReader &reader_;
    const ReplayHeader &header_;
    std::string shownPath_;  // the file's name as messages print it
    const char *gameVersion_;
    int status_ = kReplayMatches;
};
