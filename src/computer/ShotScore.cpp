#include "computer/ShotScore.h"

#include <algorithm>
#include <cmath>

#include "combat/Explosion.h"
#include "combat/Shell.h"

namespace {

constexpr double kEndlessFlight = -1e9;
constexpr double kShooterKilled = -1e6;
constexpr double kPerEnemyKilled = 1000;
// Per planet unit between the landing and the nearest living enemy: at most
// about 2 x 200, well below one kill.
constexpr double kPerEnemyDistance = 200;
// A landing closer to the shooter than this costs kPerUnsafeDistance per
// planet unit short of it. The blast kills within about 0.316; the margin
// keeps an aim error of a frame or two from bringing it home.
constexpr double kSafeDistance = 0.5;
constexpr double kPerUnsafeDistance = 400;
constexpr double kPerStep = 0.01;  // the shortest of equal shots: 30 at the flight cap
constexpr double kSplash = -20;    // a splash does nothing; a strike at least breaks rock

double distance(float ax, float ay, float bx, float by) {
    return std::hypot(double(ax) - bx, double(ay) - by);
}

}  // namespace

void countKills(const Battlefield &field, ShotOutcome &outcome) {
    outcome.killed = 0;
    if (outcome.result != kShellHitRock) return;
    for (int i = 0; i < field.unitCount; ++i)
        if (field.alive[i] && withinBlastReach(field.x[i], field.y[i], outcome.x, outcome.y)) outcome.killed |= 1u << i;
}

bool killsShooter(const Battlefield &field, const ShotOutcome &outcome) {
    return (outcome.killed >> field.shooter) & 1u;
}

int enemiesKilled(const Battlefield &field, const ShotOutcome &outcome) {
    int n = 0;
    for (int i = 0; i < field.unitCount; ++i)
        if (i != field.shooter && ((outcome.killed >> i) & 1u)) ++n;
    return n;
}

double scoreShot(const Battlefield &field, const ShotOutcome &outcome) {
    if (outcome.result != kShellHitRock && outcome.result != kShellSank) return kEndlessFlight;
    double score = kPerEnemyKilled * enemiesKilled(field, outcome);
    if (killsShooter(field, outcome)) score += kShooterKilled;

    double nearest = 0;
    bool anyEnemy = false;
    for (int i = 0; i < field.unitCount; ++i) {
        if (i == field.shooter || !field.alive[i]) continue;
        const double d = distance(outcome.x, outcome.y, field.x[i], field.y[i]);
        nearest = anyEnemy ? std::min(nearest, d) : d;
        anyEnemy = true;
    }
    score -= kPerEnemyDistance * nearest;

    const double own = distance(outcome.x, outcome.y, field.x[field.shooter], field.y[field.shooter]);
    if (own < kSafeDistance) score -= kPerUnsafeDistance * (kSafeDistance - own);
    if (outcome.result == kShellSank) score += kSplash;
    return score - kPerStep * outcome.steps;
}
