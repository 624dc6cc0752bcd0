#pragma once

#include <string>
#include <utility>
#include <vector>

// What the command line asks for, before any value is checked.
struct CommandLine {
    enum Request { kPlay, kHelp, kVersion, kError };
    Request request = kPlay;
    // Each option given, by its long name without dashes and its value as
    // text; switches give "true" or "false" ("--no-sound" gives sound=false).
    std::vector<std::pair<std::string, std::string>> given;
    std::string error;  // kError: what is wrong, one line, without the program's name
};

// Reads argv with CLI11: which options, whether each has its value, nothing
// unknown or left over. The values themselves are checked by setOption.
CommandLine parseCommandLine(int argc, const char *const *argv);
