#pragma once

#include <string>

// The launcher runs the game inside its data folder; it names the folder the
// player started it from in this variable, so that a relative file name on
// the command line means what the player meant.
constexpr const char *kCallerFolderVariable = "VORLAKIN_CALLER_DIR";

// The path as the player meant it: relative to the folder the player started
// the game from, when the launcher says which; otherwise as given.
std::string pathFromCaller(const std::string &path);

// Each returns "" when the file will do, otherwise why not ("it is a
// folder", "No such file or directory"). Nothing is created, opened for writing or changed: a
// start that is refused leaves every file as it was.

// A game can be written there: the folder exists and may be written, on a
// file system that is not read-only; an existing file there may be
// overwritten and is a regular file.
std::string checkFileToWrite(const std::string &path);
// A recorded game can be read from there: an existing, readable regular file.
std::string checkFileToRead(const std::string &path);
