#include "combat/Team.h"

#include <cmath>

#include "shell/World.h"

namespace {
constexpr float kDegreesPerRadian = 57.295776f;  // a little below 180 / pi, so targets land a hair short
constexpr float kMarkerAnchor = 1.2f;  // the marker bobs around 1.2 times the unit's position
constexpr float kMarkerSize = 0.1f;
}  // namespace

// Four units in index order: their twelve draws follow the world's.
Team::Team() : unitCount(4), currentUnit(0), shotInFlight(0) {
    aimMarker.phase = 0;
    units.reset(new Unit[unitCount]);
}

// Units first, then whatever shot is still under way.
Team::~Team() {
    units.reset();
    shell.reset();
    explosion.reset();
}

void Team::frame() {
    if (explosion) runExplosion();
    if (shell) runShell();
    for (int i = 0; i < unitCount; ++i) units[i].draw();

    // Over the current unit even when it is dead: its own blast may still be running.
    const Unit &current = units[currentUnit];
    aimMarker.draw(float(double(kMarkerAnchor) * current.x), float(double(kMarkerAnchor) * current.y),
                   float(double(kMarkerSize) * current.x), float(double(kMarkerSize) * current.y));
}

// The units change nothing when drawn; the marker only bobs.
void Team::advance() {
    if (explosion) advanceExplosion();
    if (shell) advanceShell();
    aimMarker.advance();
}

int Team::livingUnits() const {
    int living = 0;
    for (int i = 0; i < unitCount; ++i)
        if (units[i].health != 0) ++living;
    return living;
}

bool Team::nextTurn() {
    if (unitCount <= 0) return false;
    int living = 0;
    for (int i = 0; i < unitCount; ++i)
        if (units[i].health != 0) ++living;
    if (living < 2) return false;

    do {
        currentUnit = (currentUnit + 1) % unitCount;
    } while (units[currentUnit].health == 0);

    const Unit &unit = units[currentUnit];
    world.cameraTarget = float(std::atan2(double(unit.x), double(unit.y)) * kDegreesPerRadian);
    return true;
}
