#include "computer/Level.h"

#include <cstring>

namespace {

struct LevelEntry {
    Level level;
    const char *name;
    SearchSettings settings;
};

// An angle of the list is one frame of an arrow, 0.03 radians; a frame of
// charge adds 0.001 to a charge of at most 0.11.
// Easy misses about six turns in seven and normal one in two, each miss landing
// within a few frames of the chosen shot but sparing every unit.
constexpr LevelEntry kLevels[] = {
    {Level::Easy, "easy", {4, 8, 2, false, 85, 12, 30, true}},
    {Level::Normal, "normal", {3, 5, 3, false, 50, 6, 16, true}},
    {Level::Hard, "hard", {3, 5, 4, true, 0, 0, 0, false}},
};

}  // namespace

bool parseLevel(const char *name, Level &level) {
    for (const LevelEntry &entry : kLevels) {
        if (std::strcmp(name, entry.name) == 0) {
            level = entry.level;
            return true;
        }
    }
    return false;
}

const char *levelName(Level level) {
    for (const LevelEntry &entry : kLevels)
        if (entry.level == level) return entry.name;
    return "?";
}

SearchSettings settingsFor(Level level) {
    for (const LevelEntry &entry : kLevels)
        if (entry.level == level) return entry.settings;
    return kLevels[0].settings;
}

SearchSettings exhaustiveSearch() {
    return {1, 1, 0, false, 0, 0, 0, false};
}
