/*
 * Follows the shots by comparing the world with what was saved at the step before. watchShots
 * notices a new shell, one that is gone and units whose health fell to 0, then stores the present
 * values for its next call. The shooter index ties a path, its end and the news to one unit.
 * clearShotHistory reads the units' health, so the new world must exist before it runs.
 */
#include "guided/ShotHistory.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "combat/Team.h"
#include "shell/World.h"

namespace {

// A shell that has made no step yet: only its start is in its trail.
bool justFired(const Shell &shell) {
    return shell.trail[1][0] == 0 && shell.trail[1][1] == 0 && shell.trail[0][0] == shell.x &&
           shell.trail[0][1] == shell.y;
}

void startPath(ShotHistory &history, const Team &team) {
    const int unit = team.currentUnit;
    // Set before the range check, so that with an index out of range addPoint and endPath do
    // nothing either, rather than extend an older path.
    history.shooter = unit;
    if (unit < 0 || unit >= kMatchMaxUnits) return;
    LastShot &shot = history.last[unit];
    const Unit &u = team.units[unit];
    shot.fired = true;
    shot.ended = false;
    // atan2(x, y) is the direction straight out from the planet's centre, clockwise from the y
    // axis. A unit at (1, 0) stands at pi/2, so an aimAngle of pi/2 + 0.2 is stored as 0.2.
    shot.aim = float(double(u.aimAngle) - std::atan2(double(u.x), double(u.y)));
    shot.charge = history.chargeBefore;
    shot.pointCount = 0;
}

void addPoint(ShotHistory &history, float x, float y) {
    if (history.shooter < 0 || history.shooter >= kMatchMaxUnits) return;
    LastShot &shot = history.last[history.shooter];
    // A full path keeps its oldest points and drops the later ones.
    if (shot.pointCount >= kShotPathPoints) return;
    shot.points[shot.pointCount][0] = x;
    shot.points[shot.pointCount][1] = y;
    ++shot.pointCount;
}

void endPath(ShotHistory &history, float x, float y) {
    if (history.shooter < 0 || history.shooter >= kMatchMaxUnits) return;
    LastShot &shot = history.last[history.shooter];
    shot.ended = true;
    shot.endX = x;
    shot.endY = y;
}

}  // namespace

void clearShotHistory(ShotHistory &history) {
    for (LastShot &shot : history.last) {
        shot.fired = shot.ended = false;
        shot.pointCount = 0;
    }
    for (NewsLine &line : history.news) line.stepsLeft = 0;
    history.shooter = -1;
    history.chargeBefore = 0;
    history.shellBefore = false;
    for (int i = 0; i < kMatchMaxUnits; ++i)
        history.healthBefore[i] = i < world.team->unitCount ? world.team->units[i].health : 0;
}

void addNews(ShotHistory &history, const char *text) {
    // The first line is the one lost: all start with the same number of steps and age together, so
    // it would run out soonest.
    for (int i = 1; i < kNewsLines; ++i) history.news[i - 1] = history.news[i];
    NewsLine &line = history.news[kNewsLines - 1];
    std::snprintf(line.text, sizeof line.text, "%s", text);
    line.stepsLeft = kNewsLineSteps;
}

void watchShots(ShotHistory &history, bool dropped) {
    const Team &team = *world.team;
    char text[kNewsLineLength];
    const bool shell = team.shell != nullptr;

    // The shot before is over: on the rock (a blast), in the sea, or out of play.
    const bool fresh = shell && justFired(*team.shell);
    // A shell on two calls running is the same one unless it is fresh; then the old shot ended and
    // another was fired between the calls.
    if (history.shellBefore && (!shell || fresh)) {
        const LastShot *shot = history.shooter >= 0 && history.shooter < kMatchMaxUnits
                                   ? &history.last[history.shooter] : nullptr;
        // A blast gives the exact end. Without one the last point kept stands in, and a dropped
        // shell gets no line about the sea.
        if (team.explosion && !dropped) {
            endPath(history, team.explosion->x, team.explosion->y);
        } else if (shot && shot->pointCount > 0) {
            const float *p = shot->points[shot->pointCount - 1];
            endPath(history, p[0], p[1]);
            if (!dropped) {
                std::snprintf(text, sizeof text, "Unit %d's shot fell into the sea", history.shooter + 1);
                addNews(history, text);
            }
        }
    }
    // Must follow the block above, which still needs the old shooter and path; startPath replaces
    // both.
    if (fresh) startPath(history, team);
    if (shell) addPoint(history, team.shell->x, team.shell->y);

    // Who the blast took, and whose shot it was.
    for (int i = 0; i < team.unitCount && i < kMatchMaxUnits; ++i) {
        const int health = team.units[i].health;
        if (history.healthBefore[i] != 0 && health == 0) {
            const int by = team.explosion ? history.shooter : -1;  // only a blast kills
            if (by == i)
                std::snprintf(text, sizeof text, "Unit %d hit itself", i + 1);
            else if (by >= 0)
                std::snprintf(text, sizeof text, "Unit %d hit unit %d", by + 1, i + 1);
            else
                std::snprintf(text, sizeof text, "Unit %d is out", i + 1);
            addNews(history, text);
        }
        // Saved on every call, so a death is told once, at the change from nonzero to 0.
        history.healthBefore[i] = health;
    }

    history.shellBefore = shell;
    history.chargeBefore = world.shotPower;
}

void ageNews(ShotHistory &history) {
    for (NewsLine &line : history.news)
        if (line.stepsLeft > 0) --line.stepsLeft;
}
