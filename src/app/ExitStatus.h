#pragma once

// The game's exit statuses beyond 0 and those of the options (2) and a
// replay (ReplayRun.h); vorlakin(6) lists them all.
constexpr int kRecordingFailed = 1;  // the record file could not be written: nothing was played
constexpr int kRecordingLost = 3;    // the game was played, but its recording failed on the way
