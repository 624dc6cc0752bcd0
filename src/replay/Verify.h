#pragma once

#include "replay/ReplayFormat.h"

class ReplayReader;

// Exit statuses of a replay played back or verified.
constexpr int kReplayMatches = 0;     // every checkpoint as recorded
constexpr int kReplayDiffers = 1;     // the game no longer plays the same
constexpr int kReplayUnreadable = 2;  // missing, not a replay, corrupt or cut short

// Plays the replay in `path` as fast as the machine allows, with no window
// and no sound, and prints "frames N hash H" for the world it ends with.
// Any problem is one more line on the console; returns the exit status.
int verifyReplay(const char *path);

// What playing back needs beyond the file; both functions may be null.
struct ReplayViewer {
    bool (*wantsToStop)();   // asked after every frame: the viewer quit
    void (*betweenFrames)();  // the music rotation, as in a game
    bool shown = false;       // in a window: a guided game's steps are drawn, with its display
};

// Plays a replay whose header has been read: the world of its seed, every
// frame with the input the file gives, every checkpoint compared. Prints the
// result line and any problem; returns the exit status. The World is left as
// the game ended, for its owner to free.
int playAndCheck(ReplayReader &reader, const ReplayHeader &header, const char *path, const ReplayViewer &viewer);
