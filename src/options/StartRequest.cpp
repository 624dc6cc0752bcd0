#include "options/StartRequest.h"

#include <cstdio>
#include <vector>

#include "options/CommandLine.h"
#include "options/GameFiles.h"
#include "options/OptionValue.h"
#include "options/SettingsFile.h"
#include "options/Usage.h"
#include "shell/PrintableName.h"

namespace {

using Given = std::vector<std::pair<std::string, std::string>>;

bool wasGiven(const Given &given, const char *name) {
    for (const auto &option : given)
        if (option.first == name) return true;
    return false;
}

// Network options with each other and with the rest; "" when there are none.
std::string networkConflict(const Given &given, const Options &options) {
    const char *first = nullptr;
    for (const char *name : {"host", "join", "watch"}) {
        if (!wasGiven(given, name)) continue;
        if (first) return std::string("--") + first + " and --" + name + " cannot be used together";
        first = name;
    }
    if (wasGiven(given, "players") && options.network != Options::Network::Host) return "--players works only with --host";
    if (!first) return "";
    for (const char *name : {"replay", "verify"})
        if (wasGiven(given, name)) return std::string("--") + first + " and --" + name + " cannot be used together";
    if (options.network == Options::Network::Host) return "";
    // The host chooses the world and the way of play; a spectator plays nothing.
    for (const char *name : {"seed", "guided", "rounds"})
        if (wasGiven(given, name)) return std::string("--") + name + " cannot be used with --" + first + ": the host chooses it";
    if (options.network == Options::Network::Watch && wasGiven(given, "computer"))
        return "--computer cannot be used with --watch: a spectator plays nothing";
    return "";
}

// Options that make no sense together; "" when there are none.
std::string conflictBetween(const Given &given, const Options &options) {
    const char *const gameFiles[] = {"record", "replay", "verify"};
    const char *first = nullptr;
    for (const char *name : gameFiles) {
        if (!wasGiven(given, name)) continue;
        if (first) return std::string("--") + first + " and --" + name + " cannot be used together";
        first = name;
    }
    if (wasGiven(given, "speed") && options.replayPath.empty()) return "--speed works only with --replay";
    const bool recorded = !options.replayPath.empty() || !options.verifyPath.empty();
    const char *recordedBy = options.replayPath.empty() ? "verify" : "replay";
    // A level kept in the settings waits for a game with the computer; one
    // asked for on the command line with no computer is a mistake.
    if (wasGiven(given, "level") && options.computerUnits == 0) return "--level works only with --computer";
    if (wasGiven(given, "computer") && recorded)
        return std::string("--computer cannot be used with --") + recordedBy + ": a recorded game carries its own keys";
    if (wasGiven(given, "seed") && recorded)
        return std::string("--seed cannot be used with --") + recordedBy + ": a recorded game carries its own world";
    for (const char *name : {"guided", "rounds"})
        if (wasGiven(given, name) && recorded)
            return std::string("--") + name + " cannot be used with --" + recordedBy +
                   ": a recorded game carries its own way of play";
    if (wasGiven(given, "rounds") && !options.guided) return "--rounds works only with --guided";
    return networkConflict(given, options);
}

// Makes each file name the player's and checks that it will do.
std::string checkGameFiles(Options &options) {
    struct File {
        const char *option;
        std::string *path;
        bool written;
    };
    const File files[] = {{"record", &options.recordPath, true},
                          {"replay", &options.replayPath, false},
                          {"verify", &options.verifyPath, false}};
    for (const File &file : files) {
        if (file.path->empty()) continue;
        *file.path = pathFromCaller(*file.path);
        const std::string problem = file.written ? checkFileToWrite(*file.path) : checkFileToRead(*file.path);
        if (!problem.empty()) return std::string("--") + file.option + " '" + printableName(*file.path) + "': " + problem;
    }
    return "";
}

// One line, whatever a value or a file name held: control characters shown as '?'.
StartRequest refused(StartRequest request, std::string problem) {
    for (char &c : problem)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    request.kind = StartRequest::kRefuse;
    request.problem = problem;
    return request;
}

}  // namespace

StartRequest readStartRequest(int argc, const char *const *argv) {
    StartRequest request;
    request.settingsPath = settingsFilePath();
    const CommandLine line = parseCommandLine(argc, argv);
    switch (line.request) {
        case CommandLine::kError: return refused(request, line.error);
        case CommandLine::kHelp: request.kind = StartRequest::kHelp; return request;
        case CommandLine::kVersion: request.kind = StartRequest::kVersion; return request;
        case CommandLine::kPlay: break;
    }

    Options &options = request.options;
    const SettingsFileResult file = readSettingsFile(request.settingsPath, options);
    // A file that cannot be read at all (a folder on the way that may not be
    // searched, a file that may not be read) holds no settings: the game
    // starts without them, and a start with options says so.
    if (file.unreadable) {
        if (!line.given.empty()) std::fprintf(stderr, "vorlakin: %s; the settings file is not used\n", file.error.c_str());
    } else if (!file.ok) {
        return refused(request, file.error);
    }
    for (const auto &option : line.given) {
        const std::string problem = setOption(options, option.first, option.second);
        if (!problem.empty()) return refused(request, "--" + option.first + " " + problem);
    }

    const std::string conflict = conflictBetween(line.given, options);
    if (!conflict.empty()) return refused(request, conflict);
    // A world kept in the settings gives way to the one a recording carries.
    // So do guided play, its rounds and the computer kept there: the
    // recording holds its way of play and every key.
    if (!options.replayPath.empty() || !options.verifyPath.empty()) {
        options.seedGiven = false;
        options.guided = false;
        options.rounds = 0;
        options.computerUnits = 0;
    }
    const std::string fileProblem = checkGameFiles(options);
    if (!fileProblem.empty()) return refused(request, fileProblem);

    options.screenGiven = wasGiven(line.given, "window") || wasGiven(line.given, "size");
    options.classic = line.given.empty() && file.settingCount == 0;
    return request;
}

int answerWithoutPlaying(const StartRequest &request) {
    switch (request.kind) {
        case StartRequest::kHelp: std::fputs(usageText(request.settingsPath).c_str(), stdout); return 0;
        case StartRequest::kVersion: std::fputs(versionText().c_str(), stdout); return 0;
        case StartRequest::kRefuse:
            std::fprintf(stderr, "vorlakin: %s\n%s\n", request.problem.c_str(), kHelpHint);
            return kRefusedStatus;
        case StartRequest::kPlay: break;
    }
    return 0;
}
