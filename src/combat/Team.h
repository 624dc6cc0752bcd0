#pragma once

#include <memory>

#include "combat/AimMarker.h"
#include "combat/Explosion.h"
#include "combat/Shell.h"
#include "combat/Unit.h"

// All of the combat: the four units, whose turn it is, the shell in flight
// and the running explosion.
class Team {
public:
    Team();  // twelve random draws: position, colour, grey for each unit in turn
    ~Team();
    Team(const Team &) = delete;
    Team &operator=(const Team &) = delete;

    void frame();             // explosion, shell, units, aim marker
    void advance();           // what frame() changes, in its order, without drawing
    bool nextTurn();          // false when fewer than two units live
    int livingUnits() const;  // units whose health is not 0
    bool fire(float power);  // false while a shot is in flight

    // The sections of frame() that deal with a shot, and their halves that
    // change the world, which advance() runs alone.
    void runExplosion();      // draw and advance the blast
    void advanceExplosion();  // one frame older; pass the turn when it ends
    void runShell();          // draw the shell and trail, then advanceShell
    void advanceShell();      // step the shell and act on the result
    void startExplosion();    // the blast's one-time effects at the shell's position

    std::unique_ptr<Unit[]> units;
    int unitCount;    // 4
    int currentUnit;  // whose turn it is
    std::unique_ptr<Shell> shell;          // the shell in flight, or null
    std::unique_ptr<Explosion> explosion;  // the running blast, or null
    AimMarker aimMarker;
    int shotInFlight;  // 0 or 1: set while a shell or an explosion exists
};
