#include "guided/Match.h"

#include "combat/Team.h"
#include "shell/Random.h"
#include "shell/World.h"

namespace {

int survivor() {
    for (int i = 0; i < world.team->unitCount; ++i)
        if (world.team->units[i].health != 0) return i;
    return -1;
}

void endRound(Match &match) {
    match.lastWinner = world.team->livingUnits() == 1 ? survivor() : -1;
    if (match.lastWinner >= 0 && match.lastWinner < kMatchMaxUnits)
        ++match.wins[match.lastWinner];
    else
        ++match.noWinner;
    ++match.roundsPlayed;
    match.phase = MatchPhase::Result;
    // A Return held from the last turn must be let go before it counts.
    match.returnArmed = !world.fireHeld;
    world.quitRequested = 0;
}

}  // namespace

void startMatch(Match &match, uint64_t seed, int roundLimit) {
    match = Match();
    match.seed = seed;
    match.roundLimit = roundLimit > 0 ? roundLimit : 0;
}

bool roundHasEnded() {
    return world.quitRequested && world.team->shotInFlight == 0 && world.team->livingUnits() < 2;
}

bool updateMatch(Match &match) {
    switch (match.phase) {
        case MatchPhase::Playing:
            if (!world.quitRequested) return false;
            if (!roundHasEnded()) return true;  // Escape or the window closed
            endRound(match);
            return false;
        case MatchPhase::Result: {
            if (world.quitRequested) return true;
            // The world goes on moving behind the result, but no charge builds
            // up, so letting go of Return fires nothing.
            world.shotPower = 0;
            if (!world.fireHeld) {
                match.returnArmed = true;
                return false;
            }
            if (!match.returnArmed) return false;
            if (match.roundLimit && match.roundsPlayed >= match.roundLimit) {
                match.phase = MatchPhase::Over;
                return true;
            }
            startNextRound(match);
            return false;
        }
        case MatchPhase::Over:
            return true;
    }
    return true;
}

void startNextRound(Match &match) {
    freeWorld();
    match.seed = match.seed + 1;
    seedRandom(gameRandom, match.seed);
    generateWorld();
    match.phase = MatchPhase::Playing;
    match.lastWinner = -1;
    match.returnArmed = false;
    world.quitRequested = 0;
    world.fireHeld = 0;  // the press that started the round; its release comes as a key-up
    world.shotPower = 0;
}
