#pragma once

#include <string>

#include "options/Options.h"

// The status of a start that was refused before anything was played.
constexpr int kRefusedStatus = 2;

// What the player asked for, from the command line over the settings file.
struct StartRequest {
    enum Kind { kPlay, kHelp, kVersion, kRefuse };
    Kind kind = kPlay;
    Options options;           // kPlay: checked, files included
    std::string problem;       // kRefuse: one line naming what is wrong
    std::string settingsPath;  // where the settings file is looked for ("" when nowhere)
};

// Reads the command line, then the settings file, then checks the whole:
// values, options that exclude each other, and the files to read and write.
// Nothing is opened for writing and nothing of SDL is touched.
StartRequest readStartRequest(int argc, const char *const *argv);

// For any kind but kPlay: prints the help or the version on standard output,
// or the problem and a hint on standard error. Returns the exit status.
int answerWithoutPlaying(const StartRequest &request);
