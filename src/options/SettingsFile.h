#pragma once

#include <string>

#include "options/Options.h"

// The largest settings file read: a few lines are all it needs.
constexpr long kMaxSettingsFileBytes = 64 * 1024;
// The longest line in it; inih's own line buffer is a little larger.
constexpr int kMaxSettingsLineLength = 190;

// Where the player keeps the settings: $XDG_CONFIG_HOME/vorlakin/settings, or
// ~/.config/vorlakin/settings when that is unset or not an absolute path.
// Empty when neither variable tells.
std::string settingsFilePath();

struct SettingsFileResult {
    bool ok = true;
    bool unreadable = false;  // not ok because it could not be read at all: no setting was taken
    int settingCount = 0;     // name = value lines applied
    std::string error;     // when not ok: "FILE:LINE: what is wrong", or "FILE: ..." for the whole file
};

// Applies every "name = value" line of the file to options, in order. A file
// that does not exist is no error and changes nothing.
SettingsFileResult readSettingsFile(const std::string &path, Options &options);
