#pragma once

#include <string>

#include "guided/Match.h"
#include "options/Options.h"

// The largest window or full-screen side in pixels, and the most pixels in
// all: an 8K screen's (7680x4320). More is no screen anyone has, and Mesa's
// software GL, drawing every frame on the processor, takes seconds a frame
// and gigabytes at 8192x8192.
constexpr int kMaxScreenSide = 8192;
constexpr long kMaxScreenPixels = 7680L * 4320L;
// The longest file name an option takes; longer is no real path (PATH_MAX).
constexpr size_t kMaxPathLength = 4096;
// The units a game has, numbered 1 to kUnitCount for the player.
constexpr int kUnitCount = 4;


// Sets one option, named as its long form without the dashes ("size",
// "music-volume"), from its text. The command line and the settings file
// both come through here, so both accept and refuse the same values.
// Returns "" when the value is good, otherwise what is wrong with it, to be
// written after the name: "must be ..., not '0x0'".
std::string setOption(Options &options, const std::string &name, const std::string &value);

// The names a settings file may hold: the lasting choices, not one game's
// files. Null-terminated.
extern const char *const kSettingNames[];
bool isSettingName(const std::string &name);
