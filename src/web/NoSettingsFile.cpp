// The browser build's settings: a page keeps no settings file, so there is
// never one to read, and the options come from the page's address alone.

#include "options/SettingsFile.h"

std::string settingsFilePath() { return std::string(); }

SettingsFileResult readSettingsFile(const std::string &, Options &) { return SettingsFileResult(); }
