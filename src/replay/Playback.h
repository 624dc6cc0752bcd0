#pragma once

// Watching a recorded game. Open the file before the platform starts, so
// that a file that is no replay never opens a window; play it once the
// platform has started.

// Reads the replay's header. False, with a line on the console, when the
// file is missing or no replay this game can read.
bool openReplay(const char *path);
// Plays the opened replay in the window at `speed` times the game's pace
// (1 to kMaxReplaySpeed): the same world, shots and end as recorded. Escape
// or closing the window stops it; other keys and the mouse do nothing.
// Prints "frames N hash H" at the end, shuts the game down and returns the
// exit status (Verify.h).
int playReplay(int speed);
