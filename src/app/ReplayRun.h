#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "replay/ReplayCheck.h"
#include "replay/ReplayReader.h"

struct Display;
struct Options;
struct Session;

// Plays the replay in `path` as fast as the machine allows, with no window
// and no sound, and prints "frames N hash H" for the world it ends with.
// Any problem is one more line on the console; returns the exit status.
// With `progress` (a terminal) it tells how far it has got on a line it
// rewrites, and wipes before the result.
int verifyReplay(const char *path, std::FILE *progress = nullptr);

// A replay to watch, read before the platform starts so that a file that is
// no replay never opens a window.
struct OpenedReplay {
    ReplayReader reader;
    ReplayHeader header;
    std::string path;
};

// Reads the replay's header. False, with a line on the console, when the
// file is missing or no replay this game can read.
bool openReplay(OpenedReplay &replay, const char *path);
// The screen the replay was recorded on (a window or full screen, and its
// size) into `options`, unless the command line asked for one or the file
// is older than the screen's record.
void useRecordedScreen(const ReplayHeader &header, Options &options);
// Plays the opened replay in the window at `speed` times the game's pace
// (1 to kMaxReplaySpeed; `speed` steps a picture): the same world, shots and
// end as recorded. The display (guided) and the caption say it is a replay
// and who played. Escape or closing the window stops it; other keys and the
// mouse do nothing.
// Prints "frames N hash H" at the end, shuts the game down and returns the
// exit status.
int watchReplay(OpenedReplay &replay, int speed, const Display &display);

// The loop over a replay whose header has been read: the world of its seed,
// every step with the input the file gives, every checkpoint compared.
// `session` brings the pacing and what the screen does; the rest is set
// here. Prints the result line and any problem; returns the exit status.
// The World is left as the game ended, for its owner to free. `replayBanner`
// is the guided display's while watching; `beforeResult` runs just before
// the result line.
int playAndCheck(ReplayReader &reader, const ReplayHeader &header, const char *path, Session &session,
                 const char *replayBanner = nullptr, const std::function<void()> &beforeResult = {});
