#pragma once

// How well the computer plays: how widely it searches, and how far off the
// shot it plays is from the best one it found.
enum class Level { Easy, Normal, Hard };

// "easy", "normal", "hard"; false for anything else.
bool parseLevel(const char *name, Level &level);
const char *levelName(Level level);

struct SearchSettings {
    // The coarse pass flies every aimStride-th angle at every chargeStride-th
    // charge (and the last of each).
    int aimStride;
    int chargeStride;
    // The refinement then flies every shot between the grid's points around
    // the best `refineAround` shots of the coarse pass.
    int refineAround;
    // When nothing found so far kills an enemy, fly every shot not yet flown,
    // until one does.
    bool sweepForKill;
    // In missPercent turns of a hundred, the shot played is the chosen one
    // moved by up to aimError angles of the list and chargeError frames of
    // charge, either way, each drawn uniformly from the computer's own
    // generator (never both 0). A moved shot that would kill the shooter, or
    // fly for ever, is drawn again; after a few such draws the chosen shot is
    // played after all.
    int missPercent;
    int aimError;
    int chargeError;
    // A moved shot that would kill an enemy is drawn again too: the turns
    // that miss then really miss, and missPercent sets how often the level
    // hits (a beginner's first shots must be survivable).
    bool missSparesEnemies;
};

SearchSettings settingsFor(Level level);
// Every shot, played as found: the yardstick the levels are measured against.
SearchSettings exhaustiveSearch();
