#include "combat/Explosion.h"

#include <GL/gl.h>

#include <cmath>

#include "combat/Team.h"
#include "shell/World.h"
#include "sound/SoundBank.h"
#include "world/Clouds.h"
#include "world/TriangleSet.h"

namespace {

constexpr float kBlastRadius = 0.2f;    // rock and trees damaged
constexpr float kCloudReach = 0.4f;     // clouds pushed away
constexpr float kKillReachSq = 0.1f;    // squared distance of the unit's position point
constexpr int kRayCount = 30;
constexpr float kRayStep = 0.20943952f;  // 2 pi / 30
constexpr float kRayBase = 0.05f;        // half the base, as a fraction of t
constexpr float kTimeStep = 0.05f;
constexpr float kEndTime = 5;            // t passes it after the 100th frame

}  // namespace

void Explosion::draw() const {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBegin(GL_TRIANGLES);
    const float tipAlpha = float((kEndTime - double(t)) * 0.2f);
    for (int i = 0; i < kRayCount; ++i) {
        const double b = i * double(kRayStep);
        const float s = float(t * std::sin(b));
        const float c = float(t * std::cos(b));
        // The base runs along (cos b, sin b), square to the ray only on the axes.
        glColor4f(1, 0, 0, 0);
        glVertex2f(float(x - double(kRayBase) * c), float(y - double(kRayBase) * s));
        glColor4f(1, 0, 0, 0);
        glVertex2f(float(x + double(kRayBase) * c), float(y + double(kRayBase) * s));
        glColor4f(1, 0, 0, tipAlpha);
        glVertex2f(float(double(x) + s), float(double(y) + c));
    }
    glEnd();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

bool Explosion::advance() {
    t = t + double(kTimeStep);
    return t > kEndTime;
}

// All the damage happens here, once; the animation changes nothing in the world.
void Team::startExplosion() {
    const float x = shell->x, y = shell->y;
    playEffect(world.sounds.implosionSound);
    damageWorldAround(x, y);

    explosion.reset(new Explosion());
    explosion->t = 0;
    explosion->x = x;
    explosion->y = y;

    // The shooter is not spared. A dead unit is killed again, without applause.
    for (int i = 0; i < unitCount; ++i) {
        Unit &unit = units[i];
        if (withinBlastReach(unit.x, unit.y, x, y)) {
            if (unit.health != 0) playEffect(world.sounds.applauseSound);
            unit.health = 0;
        }
    }

    shell.reset();  // shotInFlight stays set until the blast has run its course
}

void damageWorldAround(float x, float y) {
    blastTriangles(x, y, kBlastRadius, world.rockTriangles, world.rockTriangleCount);
    blastTriangles(x, y, kBlastRadius, world.treeTriangles, world.treeTriangleCount);
    pushClouds(x, y, kCloudReach, world.clouds, world.cloudCount);
}

bool withinBlastReach(float unitX, float unitY, float x, float y) {
    const double dx = double(unitX) - x, dy = double(unitY) - y;
    return dx * dx + dy * dy < kKillReachSq;
}

void Team::runExplosion() {
    explosion->draw();
    advanceExplosion();
}

void Team::advanceExplosion() {
    if (!explosion->advance()) return;
    explosion.reset();
    shotInFlight = 0;
    if (!nextTurn()) world.quitRequested = 1;
}
