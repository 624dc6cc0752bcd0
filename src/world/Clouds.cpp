#include "world/Clouds.h"

#include <GL/gl.h>

#include <cmath>

#include "shell/Random.h"
#include "shell/World.h"
#include "world/ForceFloat.h"

namespace {

constexpr int kCloudCount = 600;
constexpr float kFullTurn = 6.2831855f;      // 2 pi as a float
constexpr float kOutlineStep = 0.62831855f;  // 2 pi / 10 as a float

// The band the puffs drift in. The spring's rest distance must stay a float:
// a puff at rest exactly there only keeps its place if both sides agree.
constexpr float kCloudRestDistance = 1.15f;
constexpr float kCloudSpring = -0.001f;    // acceleration per unit off the rest distance
constexpr float kCloudTimeStep = 0.2f;     // both moves, centre and velocity, are scaled by this
constexpr float kCloudDrag = 100.1f;       // v becomes v (1 - drag v^2): fast puffs brake hard
constexpr float kCloudTurn = 0.001f;       // outline rotation, radians per step

constexpr float kCloudPushGain = 0.05f;

}  // namespace

// ---------------------------------------------------------------------------
// Seven draws per puff, in this order: distance, direction, radius, phase,
// alpha, velocity x, velocity y.
void generateClouds(Cloud **clouds, int *count) {
    *count = kCloudCount;
    *clouds = new Cloud[kCloudCount];
    for (int i = 0; i < kCloudCount; ++i) {
        Cloud &cloud = (*clouds)[i];
        const double distance = 1.1f + 0.1f * double(randomUnit());
        const double direction = kFullTurn * double(randomUnit());
        cloud.centre.x = distance * std::sin(direction);
        cloud.centre.y = distance * std::cos(direction);
        cloud.radius = 0.03f + 0.08f * double(randomUnit());
        cloud.phase = randomUnit();
        cloud.alpha = 0.2f * double(randomUnit());
        cloud.velocity.x = (double(randomUnit()) - 0.5f) * 0.003f;
        cloud.velocity.y = (double(randomUnit()) - 0.5f) * 0.003f;
        updateCloudOutline(&cloud);
    }
}

// ---------------------------------------------------------------------------
// Ten points on the puff's circle, turned by its phase.
void updateCloudOutline(Cloud *cloud) {
    for (int i = 0; i < kCloudOutlinePoints; ++i) {
        const double b = double(kOutlineStep) * i + cloud->phase;
        cloud->outline[i].x = cloud->centre.x + double(cloud->radius) * std::sin(b);
        cloud->outline[i].y = cloud->centre.y + double(cloud->radius) * std::cos(b);
    }
}

// ---------------------------------------------------------------------------
// A fan, opaque-ish at the centre and clear at the rim.
void drawCloud(const Cloud &cloud) {
    glBegin(GL_TRIANGLE_FAN);
    glColor4f(1, 1, 1, cloud.alpha);
    glVertex2f(cloud.centre.x, cloud.centre.y);
    for (int i = 0; i < kCloudOutlinePoints; ++i) {
        glColor4f(1, 1, 1, 0);
        glVertex2f(cloud.outline[i].x, cloud.outline[i].y);
    }
    glColor4f(1, 1, 1, 0);
    glVertex2f(cloud.outline[0].x, cloud.outline[0].y);
    glEnd();
}

// ---------------------------------------------------------------------------
// The spring is taken at the old position and the centre moves with the old
// velocity; the drag then acts on the new velocity. Every field is rounded to
// float as it is stored: the drag must see the stored velocity, not the sum.
void moveCloud(Cloud *cloud) {
    const double cx = cloud->centre.x;
    const double cy = cloud->centre.y;
    const double d = std::sqrt(cx * cx + cy * cy);
    const double s = (d - kCloudRestDistance) * kCloudSpring;
    const double ax = s * (cx / d);
    const double ay = s * (cy / d);

    cloud->centre.x = cx + double(cloud->velocity.x) * kCloudTimeStep;
    cloud->centre.y = cy + double(cloud->velocity.y) * kCloudTimeStep;

    // Read back at once by the drag: the optimiser must not skip the rounding.
    cloud->velocity.x = forceFloat(cloud->velocity.x + ax * kCloudTimeStep);
    cloud->velocity.y = forceFloat(cloud->velocity.y + ay * kCloudTimeStep);

    const double vx = cloud->velocity.x;
    const double vy = cloud->velocity.y;
    cloud->velocity.x = vx * (1 - kCloudDrag * (vx * vx));
    cloud->velocity.y = vy * (1 - kCloudDrag * (vy * vy));

    cloud->phase = cloud->phase + double(kCloudTurn);
}

void stepCloud(Cloud *cloud) {
    moveCloud(cloud);
    updateCloudOutline(cloud);
}

// ---------------------------------------------------------------------------
// Last world layer of the frame: every puff added as light, each drawn as it
// stands and then stepped. Leaves the depth test on and blending off.
void drawClouds() {
    catchUpCloudOutlines();  // after steps taken without drawing; nothing otherwise
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    for (int i = 0; i < world.cloudCount; ++i) {
        drawCloud(world.clouds[i]);
        stepCloud(&world.clouds[i]);
    }
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

// ---------------------------------------------------------------------------
// drawClouds' steps without the drawing. The outlines, a function of each
// puff's centre, radius and phase alone, are left for catchUpCloudOutlines:
// their sines are most of a step's cost, and a run of undrawn steps needs them
// only once, when they are next drawn or hashed.
void advanceClouds() {
    for (int i = 0; i < world.cloudCount; ++i) moveCloud(&world.clouds[i]);
    if (world.cloudCount > 0) world.cloudOutlinesBehind = world.clouds;
}

// Which clouds lag is kept, not only that some do: with the World's clouds
// swapped out (the computer's scratch world has none) this does nothing and
// forgets nothing.
void catchUpCloudOutlines() {
    if (!world.cloudOutlinesBehind || world.cloudOutlinesBehind != world.clouds) return;
    for (int i = 0; i < world.cloudCount; ++i) updateCloudOutline(&world.clouds[i]);
    world.cloudOutlinesBehind = nullptr;
}

// ---------------------------------------------------------------------------
// A blast at (x, y) shoves the puffs within reach away from it; they move
// from the next step on.
void pushClouds(float x, float y, float reach, Cloud *clouds, int count) {
    const float reachSq = double(reach) * reach;
    for (int i = 0; i < count; ++i) {
        Cloud &cloud = clouds[i];
        const double dx = double(x) - cloud.centre.x;
        const double dy = double(y) - cloud.centre.y;
        if (dx * dx + dy * dy < reachSq) {
            cloud.velocity.x = cloud.velocity.x - dx * kCloudPushGain * 0.5f;
            cloud.velocity.y = cloud.velocity.y - dy * kCloudPushGain * 0.5f;
        }
    }
}
