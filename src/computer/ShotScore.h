#pragma once

#include <cstdint>

// How a flown shot ended, as the planner saw it on the scratch world.
struct ShotOutcome {
    int result = 0;       // kShellHitRock, kShellSank, or kShellFlying when the flight reached the cap
    int steps = 0;        // steps flown: the frames from the shot to its end
    float x = 0, y = 0;   // where the shell was after its last step
    uint32_t killed = 0;  // bit i: unit i was alive and the strike kills it
    int treesHit = 0;     // tree triangles the shell destroyed on its way
};

// The units as the shooter sees them when its turn begins.
struct Battlefield {
    static constexpr int kMaxUnits = 32;
    int unitCount = 0;
    int shooter = 0;
    float x[kMaxUnits] = {}, y[kMaxUnits] = {};
    bool alive[kMaxUnits] = {};
};

// Fills in who dies: the game's own reach test for every living unit.
void countKills(const Battlefield &field, ShotOutcome &outcome);

bool killsShooter(const Battlefield &field, const ShotOutcome &outcome);
int enemiesKilled(const Battlefield &field, const ShotOutcome &outcome);

// Higher is better. In order of weight: a flight that never ends is worst of
// all; a shot that kills the shooter comes below every shot that does not;
// each enemy killed is worth more than anything below; then a landing close
// to the nearest living enemy, a landing clear of the shooter, and a short
// flight. Every unit fights for itself, as in the game: every other living
// unit is an enemy, whoever plays it.
double scoreShot(const Battlefield &field, const ShotOutcome &outcome);
