#include "options/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstring>

#include "shell/PrintableName.h"

namespace {

// A switch and the word that turns it off: "--window" and "--fullscreen".
struct Switch {
    const char *name;  // the option's long name, and the setting's
    const char *flags;
};
const Switch kSwitches[] = {
    {"window", "--window,!--fullscreen"},
    {"sound", "--sound,!--no-sound"},
    {"music", "--music,!--no-music"},
    {"guided", "--guided,!--no-guided"},
};

// An option that takes a value, and the word for it in messages.
struct Valued {
    const char *name;
    const char *valueName;
};
const Valued kValued[] = {
    {"size", "WxH"},           {"seed", "N"},      {"music-volume", "PERCENT"}, {"effects-volume", "PERCENT"},
    {"record", "FILE"},        {"replay", "FILE"}, {"verify", "FILE"},          {"speed", "N"},
    {"computer", "LIST"},      {"level", "LEVEL"},      {"rounds", "N"},
    {"host", "[ADDRESS:]PORT"}, {"join", "HOST[:PORT]"}, {"watch", "HOST[:PORT]"}, {"players", "N"},
};
constexpr size_t kSwitchCount = sizeof kSwitches / sizeof kSwitches[0];
constexpr size_t kValuedCount = sizeof kValued / sizeof kValued[0];

// CLI11's word for a missing value or a value on a flag that takes none,
// said the way the game's other messages are; anything else as CLI11 has it.
std::string describeMismatch(const std::string &what) {
    for (const Valued &option : kValued) {
        const std::string name = std::string("--") + option.name;
        if (what.compare(0, name.size() + 1, name + ":") == 0)
            return name + " needs a value (" + option.valueName + ")";
    }
    for (const char *flag : {"help", "version"})
        if (what.compare(0, std::strlen(flag) + 1, std::string(flag) + " ") == 0)
            return std::string("--") + flag + " takes no value";
    return what;
}

// A switch written with '=' and nothing after it ("--window="). CLI11 takes
// it as the switch alone, on; like any other value that is no value, it is
// refused. "" when there is none.
std::string emptySwitchValue(int argc, const char *const *argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") break;
        if (arg.size() < 4 || arg.compare(0, 2, "--") != 0 || arg.back() != '=') continue;
        const std::string written = arg.substr(0, arg.size() - 1);  // "--window"
        for (const Switch &option : kSwitches) {
            // Its flags as CLI11 is given them: "--window,!--fullscreen".
            std::string flags = std::string(",") + option.flags + ",";
            if (flags.find("," + written + ",") == std::string::npos && flags.find(",!" + written + ",") == std::string::npos)
                continue;
            return written + "= has no value: write " + written + " alone, or --" + option.name + "=true or false";
        }
    }
    return "";
}

// What CLI11 left over: the first unknown option, or a stray argument.
std::string describeLeftOver(const std::vector<std::string> &leftOver) {
    bool optionsEnded = false;  // after "--" nothing is an option
    for (const std::string &arg : leftOver) {
        if (arg == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && arg.size() > 1 && arg[0] == '-') return "unknown option '" + printableName(arg) + "'";
        return "unexpected argument '" + printableName(arg) + "' (this game takes options only)";
    }
    return "unexpected arguments";
}

}  // namespace

CommandLine parseCommandLine(int argc, const char *const *argv) {
    CLI::App app;
    app.set_help_flag();  // the game's own help, with its own text and status
    bool help = false, version = false;
    app.add_flag("-h,--help", help)->disable_flag_override();
    app.add_flag("--version", version)->disable_flag_override();

    // Text, not bool: "--window=maybe" is then refused by setOption in the
    // same words as "window = maybe" in the settings file.
    std::string switches[kSwitchCount];
    CLI::Option *switchOptions[kSwitchCount];
    for (size_t i = 0; i < kSwitchCount; ++i) switchOptions[i] = app.add_flag(kSwitches[i].flags, switches[i]);

    std::string values[kValuedCount];
    CLI::Option *valuedOptions[kValuedCount];
    for (size_t i = 0; i < kValuedCount; ++i) {
        valuedOptions[i] = app.add_option(std::string("--") + kValued[i].name, values[i])
                               ->type_name(kValued[i].valueName)
                               ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }

    CommandLine line;
    line.error = emptySwitchValue(argc, argv);
    if (!line.error.empty()) {
        line.request = CommandLine::kError;
        return line;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ExtrasError &) {
        line.request = CommandLine::kError;
        line.error = describeLeftOver(app.remaining());
        return line;
    } catch (const CLI::ArgumentMismatch &e) {
        line.request = CommandLine::kError;
        line.error = printableName(describeMismatch(e.what()));
        return line;
    } catch (const CLI::ParseError &e) {
        line.request = CommandLine::kError;
        line.error = printableName(e.what());
        return line;
    }
    if (help) {
        line.request = CommandLine::kHelp;
        return line;
    }
    if (version) {
        line.request = CommandLine::kVersion;
        return line;
    }
    for (size_t i = 0; i < kSwitchCount; ++i)
        if (switchOptions[i]->count()) line.given.emplace_back(kSwitches[i].name, switches[i]);
    for (size_t i = 0; i < kValuedCount; ++i)
        if (valuedOptions[i]->count()) line.given.emplace_back(kValued[i].name, values[i]);
    return line;
}
