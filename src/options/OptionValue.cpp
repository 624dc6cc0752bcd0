/*
 * Turns the text of one named option into a typed field of Options. setOption picks a reader by
 * the name, and the reader either stores the value or returns a message saying what was expected.
 * Calls take effect in order, a later value replacing an earlier one, which is how the command
 * line wins over the settings file. Conflicts between options are not looked for here: each value
 * is judged alone.
 */
#include "options/OptionValue.h"

#include <charconv>
#include <limits>

#include "shell/PrintableName.h"

namespace {

constexpr int kMaxPercent = 100;

// A value repeated in a message: longer ones lose their middle.
constexpr size_t kMaxQuotedValue = 40;

std::string quoted(const std::string &value) {
    return "'" + printableName(value, kMaxQuotedValue) + "'";
}

// A whole decimal number and nothing else: no sign, no spaces, no "0x".
template <typename Number>
bool readWholeNumber(const std::string &text, Number &out) {
    if (text.empty()) return false;
    const char *end = text.data() + text.size();
    // from_chars stops at the first character that does not belong to the number, so comparing ptr
    // with the end is what refuses "12px". A number too large for the type comes back as an error
    // in ec.
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

std::string readBounded(const std::string &value, int low, int high, int &out, const char *unit) {
    // The number goes into a local first, so that out changes only once the limits hold: "150" for
    // a volume parses well, but it is above 100 and the old volume stays.
    int number = 0;
    if (readWholeNumber(value, number) && number >= low && number <= high) {
        out = number;
        return "";
    }
    return "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) + unit +
           ", not " + quoted(value);
}

std::string readSwitch(const std::string &value, bool &out) {
    static const char *const onWords[] = {"true", "yes", "on", "1"};
    static const char *const offWords[] = {"false", "no", "off", "0"};
    for (const char *word : onWords) {
        // The comparison is exact, so "True" or "ON" is refused.
        if (value == word) {
            out = true;
            return "";
        }
    }
    for (const char *word : offWords) {
        if (value == word) {
            out = false;
            return "";
        }
    }
    return "must be true or false (or yes/no, on/off, 1/0), not " + quoted(value);
}

// WIDTHxHEIGHT, each side a whole number of pixels within a screen's reach.
std::string readSize(const std::string &value, Options &options) {
    const size_t cross = value.find('x');
    int width = 0, height = 0;
    // The split is at the first 'x', so "800x600x2" leaves "600x2" for the height, which is no
    // whole number. The sides are limited before they are multiplied, and the product has a limit
    // of its own: 8192x8192 passes both side limits, but its 67108864 pixels are more than the
    // 33177600 allowed.
    if (cross != std::string::npos && readWholeNumber(value.substr(0, cross), width) &&
        readWholeNumber(value.substr(cross + 1), height) && width >= 1 && height >= 1 &&
        width <= kMaxScreenSide && height <= kMaxScreenSide && long(width) * height <= kMaxScreenPixels) {
        options.width = width;
        options.height = height;
        options.sizeGiven = true;
        return "";
    }
    return "must be WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kMaxScreenSide) + ", at most " +
           std::to_string(kMaxScreenPixels) + " pixels in all (7680x4320; like 800x600), not " + quoted(value);
}

std::string readSeed(const std::string &value, Options &options) {
    uint64_t seed = 0;
    if (!readWholeNumber(value, seed))
        return "must be a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max()) +
               ", not " + quoted(value);
    options.seed = seed;
    // Zero is a valid seed, so a separate flag has to tell that one was given.
    options.seedGiven = true;
    return "";
}

// A file name. One that starts with a dash is most likely the next option
// taken as this one's value ("--record --window").
std::string readPath(const std::string &value, std::string &out) {
    if (value.empty()) return "needs a file name";
    if (value[0] == '-')
        return "must be a file name, not " + quoted(value) + " (for a file whose name starts with '-', write ./NAME)";
    if (value.size() > kMaxPathLength) return "is too long a file name";
    out = value;
    return "";
}

// Unit numbers as the player sees them, 1 to kUnitCount, comma-separated, each
// once; or "all".
std::string readComputerUnits(const std::string &value, uint32_t &out) {
    const std::string expected = "must be 'all' or unit numbers from 1 to " + std::to_string(kUnitCount) +
                                 ", each once, comma-separated (like 2,4), not " + quoted(value);
    if (value == "all") {
        // With four units this is 16 - 1 = 15, bits 0 to 3 set.
        out = (1u << kUnitCount) - 1;
        return "";
    }
    uint32_t units = 0;
    size_t start = 0;
    while (true) {
        const size_t comma = value.find(',', start);
        const std::string item = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int number = 0;
        // "2,4" sets bit 1 and then bit 3, giving 10. The range is tested before the shift, whose
        // count must not be negative; the last test refuses a repeat such as "2,2". After a
        // trailing comma the item is empty, which readWholeNumber refuses.
        if (!readWholeNumber(item, number) || number < 1 || number > kUnitCount || (units >> (number - 1)) & 1u)
            return expected;
        units |= 1u << (number - 1);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    out = units;
    return "";
}

std::string readLevel(const std::string &value, Level &out) {
    if (parseLevel(value.c_str(), out)) return "";
    return "must be easy, normal or hard, not " + quoted(value);
}

std::string readNetwork(const std::string &value, Options::Network network, Options &options) {
    const std::string problem = network == Options::Network::Host ? readHostEndpoint(value, options.endpoint)
                                                                  : readPeerEndpoint(value, options.endpoint);
    // The mode is set only once the endpoint has been accepted, so a refused address does not
    // switch network play on.
    if (problem.empty()) options.network = network;
    return problem;
}

}  // namespace

// A name listed here also needs a branch in setOption, or a settings file could use the name but
// no value for it would be accepted. Names such as record, replay and host have a branch but are
// left out, so a settings file that holds them is refused. Loops over the list stop at the null,
// which has to stay last.
const char *const kSettingNames[] = {"window", "size",   "seed",   "sound",    "music",  "music-volume", "effects-volume",
                                     "guided", "rounds", "computer", "level", nullptr};

bool isSettingName(const std::string &name) {
    for (const char *const *n = kSettingNames; *n; ++n)
        if (name == *n) return true;
    return false;
}

std::string setOption(Options &options, const std::string &name, const std::string &value) {
    if (name == "window") return readSwitch(value, options.window);
    if (name == "size") return readSize(value, options);
    if (name == "seed") return readSeed(value, options);
    if (name == "sound") return readSwitch(value, options.sound);
    if (name == "music") return readSwitch(value, options.music);
    if (name == "music-volume") return readBounded(value, 0, kMaxPercent, options.musicVolume, " (percent)");
    if (name == "effects-volume") return readBounded(value, 0, kMaxPercent, options.effectsVolume, " (percent)");
    if (name == "record") return readPath(value, options.recordPath);
    if (name == "replay") return readPath(value, options.replayPath);
    if (name == "verify") return readPath(value, options.verifyPath);
    if (name == "speed") return readBounded(value, 1, kMaxReplaySpeed, options.replaySpeed, "");
    if (name == "computer") return readComputerUnits(value, options.computerUnits);
    if (name == "level") return readLevel(value, options.computerLevel);
    if (name == "guided") return readSwitch(value, options.guided);
    if (name == "rounds") return readBounded(value, 0, kMaxMatchRounds, options.rounds, " (0: until Escape)");
    if (name == "host") return readNetwork(value, Options::Network::Host, options);
    if (name == "join") return readNetwork(value, Options::Network::Join, options);
    if (name == "watch") return readNetwork(value, Options::Network::Watch, options);
    if (name == "players") return readBounded(value, kMinNetPlayers, kMaxNetPlayers, options.players, " (seats, the host's included)");
    // An unmatched name is reported in the same way as a bad value, so callers have one kind of
    // failure to handle.
    return "is no option of this game";
}
