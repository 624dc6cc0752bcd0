/*
 * Feeds scripted keys to a running game, reduces the world to one number, and tells what happened
 * in a frame by comparing the world before and after it. GameWatcher needs beforeFrame ahead of
 * each frame and afterFrame behind it, because the second reads the snapshot the first took. The
 * hashing and the watcher only read the global world, whose team must exist.
 */
#include "Replay.h"

#include <cstdio>
#include <cstring>

#include "combat/Team.h"
#include "shell/Random.h"
#include "shell/World.h"
#include "world/Clouds.h"
#include "world/OceanRim.h"
#include "world/Sky.h"

// The caller keeps next between calls. The script must be sorted by frame and no frame with an
// event may be skipped: an event whose frame has passed never matches again and holds back all
// that follow.
void pushScriptedEvents(const ScriptEvent *script, int count, int &next, int frame) {
    for (; next < count && script[next].frame == frame; ++next) {
        SDL_Event event;
        std::memset(&event, 0, sizeof event);
        event.type = script[next].type;
        event.key.type = script[next].type;
        event.key.state = script[next].type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = script[next].key;
        SDL_PushEvent(&event);
    }
}

namespace {

// Xors in each byte and then multiplies, as FNV-1a does, wrapping at 64 bits, so the order of the
// bytes counts as well as their values.
struct Hash {
    uint64_t value = 1469598103934665603ull;
    void bytes(const void *data, size_t size) {
        const unsigned char *p = static_cast<const unsigned char *>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    // Hashes the raw bytes of the object, so a change of a field's type or size alters the result
    // even when its value stays the same.
    template <typename T> void add(const T &v) { bytes(&v, sizeof v); }
    template <typename T> void array(const T *items, int count) {
        // The count goes in first, so an empty or null array still leaves its mark and items
        // cannot shift unnoticed between neighbouring arrays.
        add(count);
        if (items && count > 0) bytes(items, sizeof(T) * size_t(count));
    }
};

}  // namespace

// The order and choice of fields are part of the result: changing either makes recorded hashes
// useless.
uint64_t hashWorld() {
    Hash h;
    h.array(world.rockTriangles, world.rockTriangleCount);
    h.array(world.treeTriangles, world.treeTriangleCount);
    h.array(world.stars, world.starCount);
    h.array(world.clouds, world.cloudCount);
    h.array(world.rimVertices, world.rimVertexCount);
    h.add(world.maxEdgeLengthSq);
    h.add(world.quitRequested);
    h.add(world.leftHeld);
    h.add(world.rightHeld);
    h.add(world.fireHeld);
    h.add(world.shotPower);
    // Shows an extra or missing random draw even before it has changed anything else.
    h.add(gameRandom.state);

    const Team &team = *world.team;
    h.add(team.unitCount);
    for (int i = 0; i < team.unitCount; ++i) {
        const Unit &unit = team.units[i];
        h.array(unit.body, unit.bodyCount);
        h.add(unit.health);
        h.add(unit.aimAngle);
        h.add(unit.x);
        h.add(unit.y);
    }
    h.add(team.currentUnit);
    h.add(team.shotInFlight);
    h.add(team.aimMarker.phase);
    // Presence is hashed by itself, and the fields are read only when there is a shell.
    h.add(bool(team.shell));
    if (team.shell) {
        const Shell &s = *team.shell;
        h.bytes(s.trail, sizeof s.trail);
        h.add(s.x);
        h.add(s.y);
        h.add(s.vx);
        h.add(s.vy);
    }
    h.add(bool(team.explosion));
    if (team.explosion) {
        h.add(team.explosion->t);
        h.add(team.explosion->x);
        h.add(team.explosion->y);
    }
    return h.value;
}

// A triangle counts as standing while at least one of its six coordinates is not zero; zeroed ones
// keep their place in the array.
int standingTreeCount() {
    int n = 0;
    for (int i = 0; i < world.treeTriangleCount; ++i) {
        const ColorTriangle &t = world.treeTriangles[i];
        if (t.x0 != 0 || t.y0 != 0 || t.x1 != 0 || t.y1 != 0 || t.x2 != 0 || t.y2 != 0) ++n;
    }
    return n;
}

int livingUnitCount() {
    int n = 0;
    for (int i = 0; i < world.team->unitCount; ++i)
        if (world.team->units[i].health != 0) ++n;
    return n;
}

void GameWatcher::beforeFrame() {
    const Team &team = *world.team;
    hadShell = bool(team.shell);
    hadExplosion = bool(team.explosion);
    standingTrees = standingTreeCount();
    shooter = team.currentUnit;
    health.clear();
    for (int i = 0; i < team.unitCount; ++i) health.push_back(team.units[i].health);
}

// Updates the counters and returns one line of text per event, or an empty string for a quiet
// frame.
std::string GameWatcher::afterFrame(int frame) {
    const Team &team = *world.team;
    std::string seen;
    char line[160];
    // True only in the frame where the explosion appears, so a blast lasting many frames counts
    // once.
    const bool struck = hadShell && !hadExplosion && team.explosion;
    // Adds one per frame, however many triangles went.
    if (hadShell && !struck && standingTreeCount() < standingTrees) {
        ++treeBounces;
        std::snprintf(line, sizeof line, "frame %d: the shell bounced off a tree\n", frame);
        seen += line;
    }
    // A shell that vanishes without an explosion has sunk.
    if (hadShell && !team.shell && !team.explosion) {
        ++splashes;
        std::snprintf(line, sizeof line, "frame %d: splash\n", frame);
        seen += line;
    }
    if (struck) {
        ++strikes;
        for (int i = 0; i < team.unitCount; ++i) {
            // Only units alive in the snapshot and dead now count; indices must therefore mean the
            // same unit before and after the frame.
            if (health[i] == 0 || team.units[i].health != 0) continue;
            if (i == shooter)
                ++selfKills;
            else
                ++killsOfOthers;
            std::snprintf(line, sizeof line, "frame %d: unit %d killed by the shot of unit %d\n", frame, i, shooter);
            seen += line;
        }
        std::snprintf(line, sizeof line, "frame %d: rock strike at (%g, %g)\n", frame, double(team.explosion->x),
                      double(team.explosion->y));
        seen += line;
    }
    // Compared with the shooter saved before the frame, since the turn can pass in the very frame
    // of a splash.
    if (team.currentUnit != shooter) {
        ++turns;
        std::snprintf(line, sizeof line, "frame %d: turn passes to unit %d\n", frame, team.currentUnit);
        seen += line;
    }
    if (world.quitRequested && !gameOver) {
        gameOver = true;
        std::snprintf(line, sizeof line, "frame %d: game over, %d unit(s) standing\n", frame, livingUnitCount());
        seen += line;
    }
    return seen;
}
