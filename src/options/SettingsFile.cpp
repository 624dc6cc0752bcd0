#include "options/SettingsFile.h"

#include <fcntl.h>
#include <ini.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "options/OptionValue.h"
#include "shell/PrintableName.h"

namespace {

struct Reading {
    Options *options;
    int settingCount;
    std::string firstError;  // the handler's word on the line inih stopped at
};

// Called by inih for each name = value line; 0 stops it at that line.
int takeSetting(void *user, const char *section, const char *name, const char *value) {
    Reading &reading = *static_cast<Reading *>(user);
    if (section[0] != '\0') {
        reading.firstError = "the settings have no sections, but this line is in [" + printableName(section) + "]";
        return 0;
    }
    if (!isSettingName(name)) {
        std::string known;
        for (const char *const *n = kSettingNames; *n; ++n) known += std::string(known.empty() ? "" : ", ") + *n;
        reading.firstError = "unknown setting '" + printableName(name) + "' (known: " + known + ")";
        return 0;
    }
    const std::string problem = setOption(*reading.options, name, value);
    if (!problem.empty()) {
        reading.firstError = std::string(name) + " " + problem;
        return 0;
    }
    ++reading.settingCount;
    return 1;
}

// The whole file, or why not. Only a regular file of a bounded size is read:
// a folder, a pipe or a device there is refused, never waited on. `unreadable`:
// the system would not let it be looked at or read.
bool readWholeFile(const std::string &path, std::string &text, std::string &error, bool &missing, bool &unreadable) {
    missing = false;
    unreadable = false;
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            missing = true;
            return true;
        }
        error = std::strerror(errno);
        unreadable = true;
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? "is a folder, not a settings file" : "is not a regular file";
        return false;
    }
    if (info.st_size > kMaxSettingsFileBytes) {
        error = "is larger than " + std::to_string(kMaxSettingsFileBytes / 1024) + " KiB: no settings file";
        return false;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        unreadable = true;
        return false;
    }
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0 && text.size() <= size_t(kMaxSettingsFileBytes))
        text.append(buffer, size_t(got));
    const int readErrno = errno;
    close(fd);
    if (got < 0) {
        error = std::strerror(readErrno);
        unreadable = true;
        return false;
    }
    if (text.size() > size_t(kMaxSettingsFileBytes)) {  // grew while being read
        error = "is larger than " + std::to_string(kMaxSettingsFileBytes / 1024) + " KiB: no settings file";
        return false;
    }
    return true;
}

// inih reads a longer line in pieces, as if it were several, and stops at a
// zero byte; neither belongs in a settings file, so both are named first.
int firstUnreadableLine(const std::string &text, std::string &error) {
    int line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            size_t length = i - lineStart;
            if (length > 0 && text[i - 1] == '\r') --length;
            if (length > size_t(kMaxSettingsLineLength)) {
                error = "line longer than " + std::to_string(kMaxSettingsLineLength) + " characters";
                return line;
            }
            ++line;
            lineStart = i + 1;
        } else if (text[i] == '\0') {
            error = "a zero byte: this is not a text file";
            return line;
        }
    }
    return 0;
}

}  // namespace

std::string settingsFilePath() {
    const char *configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && configHome[0] == '/') return std::string(configHome) + "/vorlakin/settings";
    const char *home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.config/vorlakin/settings";
    return "";
}

SettingsFileResult readSettingsFile(const std::string &path, Options &options) {
    SettingsFileResult result;
    if (path.empty()) return result;

    const std::string shownPath = printableName(path);
    std::string text, error;
    bool missing = false;
    if (!readWholeFile(path, text, error, missing, result.unreadable)) {
        result.ok = false;
        result.error = shownPath + ": " + error;
        return result;
    }
    if (missing) return result;
    if (const int line = firstUnreadableLine(text, error)) {
        result.ok = false;
        result.error = shownPath + ":" + std::to_string(line) + ": " + error;
        return result;
    }

    // A line that starts with a space is a line of its own, not more of the
    // value above it.
    // A comment may also follow a value: "size = 800x600  # the laptop".
    ini_allow_multiline = false;
    ini_stop_on_first_error = true;
    static char commentStarts[] = ";#";
    ini_inline_comment_prefixes = commentStarts;
    Reading reading{&options, 0, ""};
    const int errorLine = ini_parse_string(text.c_str(), takeSetting, &reading);
    result.settingCount = reading.settingCount;
    if (errorLine > 0) {
        result.ok = false;
        result.error = shownPath + ":" + std::to_string(errorLine) + ": " +
                       (reading.firstError.empty() ? "expected 'name = value', or a comment starting with # or ;"
                                                   : reading.firstError);
    } else if (errorLine < 0) {  // inih could not get a line buffer
        result.ok = false;
        result.error = shownPath + ": could not be read";
    }
    return result;
}
