#pragma once

#include <string>

// Under every refusal: where to read more.
constexpr const char *kHelpHint = "Try 'vorlakin --help'.";

// What --help prints: every option, the keys, where the world's number shows
// and where the settings file is (settingsPath, or how it is found when empty).
std::string usageText(const std::string &settingsPath);
// What --version prints: the name and the version the build was made as.
std::string versionText();
