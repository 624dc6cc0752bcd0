/*
 * Reduces the game's state to two 64-bit numbers, one for the world and one for the view, which
 * playback compares with those in the recording. Both functions feed their fields into one running
 * value, so the order of the calls is part of the result: moving, adding or dropping one makes
 * existing recordings differ. hashWorld() needs a world with its team in place, and updates the
 * cloud outlines before it reads them.
 */
#include "replay/WorldHash.h"

#include <cstddef>

#include "combat/Team.h"
#include "input/FrameInput.h"
#include "shell/Random.h"
#include "shell/World.h"
#include "world/Clouds.h"
#include "world/OceanRim.h"
#include "world/Sky.h"

namespace {

struct Hash {
    uint64_t value = 1469598103934665603ull;
    void bytes(const void *data, size_t size) {
        const unsigned char *p = static_cast<const unsigned char *>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    template <typename T> void add(const T &v) { bytes(&v, sizeof v); }
    // The count goes in even when no items follow, so an empty array still leaves its mark, and an
    // item moved from the end of one array to the start of the next changes the hash.
    template <typename T> void array(const T *items, int count) {
        add(count);
        if (items && count > 0) bytes(items, sizeof(T) * size_t(count));
    }
};

}  // namespace

uint64_t hashWorld() {
    catchUpCloudOutlines();  // steps taken without drawing leave them behind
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
    // Whether there is a shell is hashed before its fields, so having none also counts, and no
    // field is read through an empty pointer. The explosion below follows the same pattern.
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

uint64_t hashView() {
    Hash h;
    h.add(world.cameraAngle);
    h.add(world.cameraSpin);
    h.add(world.cameraTarget);
    h.add(world.cameraZoom);
    // The pointer's distance from the centre, as a position in the classic
    // window: a replay checks the same in a window of any size.
    h.add(world.mouseX);  // measured from the classic centre wherever the pointer is put back
    h.add(world.mouseButtons);
    return h.value;
}
