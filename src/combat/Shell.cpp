#include "combat/Shell.h"

#include <GL/gl.h>

#include <cmath>
#include <memory>

#include "combat/Team.h"
#include "shell/Random.h"
#include "shell/World.h"
#include "sound/SoundBank.h"
#include "world/OceanRim.h"
#include "world/TriangleSet.h"

namespace {

constexpr float kMuzzleLength = 0.1f;       // the barrel's length: shells leave from its tip
constexpr float kLaunchScale = 0.1f;        // speed per unit of charge
constexpr float kOceanSplashDepth = 0.84f;  // below this radius the shell is in the water
constexpr float kSplashRadius = 0.2f;
constexpr float kGravity = 0.0001f;         // acceleration at radius 1, per frame
constexpr float kShellSize = 0.005f;

// A struck triangle collapses onto the centre, where nothing sees or hits it.
void removeTriangle(ColorTriangle &t) {
    t.x0 = t.y0 = t.x1 = t.y1 = t.x2 = t.y2 = 0;
}

}  // namespace

bool Team::fire(float power) {
    if (shotInFlight) return false;  // silently: the charge is simply lost
    playEffect(world.sounds.fireSound);
    shotInFlight = 1;

    shell.reset();
    shell.reset(new Shell());
    const Unit &unit = units[currentUnit];
    launchShell(*shell, unit.x, unit.y, unit.aimAngle, power);
    return true;
}

void launchShell(Shell &s, float unitX, float unitY, float aim, float power) {
    const double a = aim;
    const double sa = std::sin(a), ca = std::cos(a);
    s.x = float(unitX + kMuzzleLength * sa);
    s.y = float(unitY + kMuzzleLength * ca);
    s.trail[0][0] = s.x;
    s.trail[0][1] = s.y;
    for (int i = 1; i < kTrailLength; ++i) s.trail[i][0] = s.trail[i][1] = 0;
    s.vx = float(kLaunchScale * (power * sa));
    s.vy = float(kLaunchScale * (power * ca));
}

int Shell::step() {
    x = x + double(vx);
    y = y + double(vy);

    for (int i = kTrailLength - 2; i >= 0; --i) {
        trail[i + 1][0] = trail[i][0];
        trail[i + 1][1] = trail[i][1];
    }
    trail[0][0] = x;
    trail[0][1] = y;

    // Rock wins over a tree at the same point: the flight ends here.
    const int rock = findHitTriangle(x, y, world.rockTriangles, world.rockTriangleCount);
    if (rock != -1) {
        removeTriangle(world.rockTriangles[rock]);
        return kShellHitRock;
    }

    const int tree = findHitTriangle(x, y, world.treeTriangles, world.treeTriangleCount);
    if (tree != -1) {
        const int pick = choiceForDraw(randomInt(), kTreeHitSoundCount);
        playEffect(world.sounds.treeHitSounds[pick]);
        removeTriangle(world.treeTriangles[tree]);

        // Reflect in the tangent: the radial part turns round, the tangential part stays.
        const double px = x, py = y, ux = vx, uy = vy;
        const double d = px * px + py * py;
        const float radial = float((px * ux + py * uy) / d);
        const float tangential = float((px * uy - py * ux) / d);
        vx = float(-tangential * py - radial * px);
        vy = float(tangential * px - radial * py);
    }

    const double cx = double(x) - world.planetCentre.x;
    const double cy = double(y) - world.planetCentre.y;
    const double d = std::sqrt(cx * cx + cy * cy);
    if (d < kOceanSplashDepth) {
        splashRim(x, y, kSplashRadius, world.rimVertices, world.rimVertexCount);
        return kShellSank;
    }

    const double g = -kGravity / (d * d);
    vx = vx + g * x / d;
    vy = vy + g * y / d;
    return kShellFlying;
}

void Shell::draw() const {
    glBegin(GL_TRIANGLES);
    glColor3f(1, 0, 0);
    glVertex2f(x, float(y + double(kShellSize)));
    glColor3f(1, 0, 0);
    glVertex2f(float(x - double(kShellSize)), float(y - double(kShellSize)));
    glColor3f(1, 0, 0);
    glVertex2f(float(x + double(kShellSize)), float(y - double(kShellSize)));
    glEnd();

    // An empty slot is (0, 0); a point on either axis is skipped with it.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < kTrailLength; ++i) {
        glColor4f(1, 0, 0, float(double(kTrailLength - i) * 0.02f));  // newest opaque
        if (trail[i][0] != 0 && trail[i][1] != 0) glVertex2f(trail[i][0], trail[i][1]);
    }
    glEnd();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

void Team::runShell() {
    shell->draw();
    advanceShell();
}

// A tree hit's sound is played inside the step; rock and ocean play theirs here.
void Team::advanceShell() {
    const int result = shell->step();
    if (result == kShellHitRock) {
        startExplosion();
    } else if (result == kShellSank) {
        playEffect(world.sounds.splashSound);
        shell.reset();
        shotInFlight = 0;
        if (!nextTurn()) world.quitRequested = 1;
    }
}
