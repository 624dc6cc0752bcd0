/*
 * Feeds a scripted game its input and tells what happened in it by comparing the world before and
 * after a frame. The queueing side hands over one frame's events at a time, while the caller's
 * `next` keeps the place in the script. The watching side needs beforeFrame and then afterFrame
 * around the same frame: the first takes a snapshot, the second infers events from the
 * differences, counts them and returns them as text. It reads the global world, whose team must
 * exist.
 */
#include "GameScript.h"

#include <cstdio>

#include "FakePlatform.h"
#include "combat/Team.h"
#include "shell/World.h"

ScriptedEvent keyAt(int frame, Uint8 type, SDLKey key, int x, Uint8 buttons) {
    return ScriptedEvent{frame, type, key, x, buttons};
}

ScriptedEvent pointerAt(int frame, int x, Uint8 buttons) {
    return ScriptedEvent{frame, SDL_MOUSEMOTION, SDLK_UNKNOWN, x, buttons};
}

// Needs a script in frame order and a call for each frame that has events. With events at frames
// 3, 3 and 5, frame 3 queues two, frame 4 none and frame 5 the last. If frame 3 were skipped,
// `next` would stay at its first event and nothing after it would be queued.
void pushScriptedEvents(const ScriptedEvent *script, size_t count, size_t &next, int frame, EventQueue queue,
                        bool recentring) {
    if (recentring) {
        SDL_Event motion = {};
        motion.type = SDL_MOUSEMOTION;
        // Before the first scripted event there is no earlier one to take buttons from, so none
        // are held.
        queue(motion, 500, 500, next > 0 ? script[next - 1].buttons : Uint8(0));
    }
    for (; next < count && script[next].frame == frame; ++next) {
        const ScriptedEvent &e = script[next];
        SDL_Event event = {};
        event.type = e.type;
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) event = fake::keyEvent(e.type, e.key);
        queue(event, e.x, 500, e.buttons);
    }
}

int standingTreeCount() {
    int n = 0;
    for (int i = 0; i < world.treeTriangleCount; ++i) {
        const ColorTriangle &t = world.treeTriangles[i];
        // A triangle counts as gone only when all six coordinates are zero.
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

std::string GameWatcher::afterFrame(int frame) {
    const Team &team = *world.team;
    std::string seen;
    char line[160];
    // The explosion must be new in this frame, so one that lasts several frames counts as a single
    // strike.
    const bool struck = hadShell && !hadExplosion && team.explosion;
    // Trees lost in the frame of a strike are not taken for a bounce.
    if (hadShell && !struck && standingTreeCount() < standingTrees) {
        ++treeBounces;
        std::snprintf(line, sizeof line, "frame %d: the shell bounced off a tree\n", frame);
        seen += line;
    }
    // A shell that vanishes without leaving an explosion is taken to have hit water.
    if (hadShell && !team.shell && !team.explosion) {
        ++splashes;
        std::snprintf(line, sizeof line, "frame %d: splash\n", frame);
        seen += line;
    }
    if (struck) {
        ++strikes;
        for (int i = 0; i < team.unitCount; ++i) {
            // Only units that went from some health to zero within this frame count. `health` has
            // one entry per unit from beforeFrame, so unitCount must not grow in between.
            if (health[i] == 0 || team.units[i].health != 0) continue;
            // Compared with the unit saved before the frame, as the turn may have passed on
            // already.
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
    if (team.currentUnit != shooter) {
        ++turns;
        std::snprintf(line, sizeof line, "frame %d: turn passes to unit %d\n", frame, team.currentUnit);
        seen += line;
    }
    // The game's own end, not a player's quit, which a step may have applied by now.
    if (world.quitRequested && livingUnitCount() < 2 && !gameOver) {
        // Keeps later frames, where quitRequested may still be set, from reporting the end again.
        gameOver = true;
        std::snprintf(line, sizeof line, "frame %d: game over, %d unit(s) standing\n", frame, livingUnitCount());
        seen += line;
    }
    return seen;
}
