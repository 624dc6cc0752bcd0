#pragma once

#include <cstdint>

struct ReplayHeader;

// The caption of a start with options once the game runs: the world's
// number, whose turn it is and who plays it, "Vorlakin - world 7 - unit 2
// (computer)", and "- recording lost" after it once a recording has failed.
// Set only when it changes: a window manager redraws the title bar on every
// set.
class TurnCaption {
public:
    // `unit` counts from 0; the caption counts as the player does, from 1.
    void show(uint64_t worldNumber, int unit, bool byComputer, bool recordingLost = false);
    // Watching a replay: "Vorlakin replay - world 7 - unit 2 (computer,
    // hard)", who played as `header` (which must outlive this) says, and
    // nobody named when it does not say; `byComputer` is then not used.
    void forReplay(const ReplayHeader &header) { replay_ = &header; }

private:
    const ReplayHeader *replay_ = nullptr;
    // As last shown; unit -1 before the first.
    uint64_t worldNumber_ = 0;
    int unit_ = -1;
    bool byComputer_ = false;
    bool recordingLost_ = false;
};
