#include "world/OceanRim.h"

#include <GL/gl.h>

#include <cmath>

#include "shell/Random.h"
#include "shell/World.h"

namespace {

constexpr int kRimVertexCount = 200;
constexpr float kFullTurn = 6.2831855f;  // 2 pi as a float

// The band the edge must stay in; the crust covers everything outside it.
constexpr float kRimHighest = 0.86f;
constexpr float kRimLowest = 0.83f;

constexpr float kRimMoveScale = 5;         // radius change per step, per unit of velocity
constexpr float kRimDamping = 0.99f;       // velocity kept per step
constexpr float kRimCoupling = 0.1f;       // pull toward the neighbour's radius
constexpr float kRimKick = 0.0001f;        // size of a random ripple
constexpr float kRimUpKickAbove = 0.995f;  // a draw above this kicks outward
constexpr float kRimDownKickBelow = 0.005f;

constexpr float kRimSplashStrength = 0.05f;

}  // namespace

// ---------------------------------------------------------------------------
// The starting ring: two superposed waves, the same at every start.
void generateRim(RimVertex **vertices, int *count) {
    *count = kRimVertexCount;
    *vertices = new RimVertex[kRimVertexCount];
    for (int i = 0; i < kRimVertexCount; ++i) {
        RimVertex &v = (*vertices)[i];
        v.angle = double(kFullTurn) / kRimVertexCount * i;
        const double a = v.angle;
        v.radius = 0.85f + 0.01f * (std::cos(24 * a - 0.5f) * std::sin(24 * a + 1) + std::sin(20 * a + 1));
        v.radialVelocity = 0;
    }
}

// ---------------------------------------------------------------------------
// Draws the ocean disc as it stands, then advances its waves by one step.
void drawRim() {
    const RimVertex *rim = world.rimVertices;
    const int count = world.rimVertexCount;

    glBegin(GL_TRIANGLE_FAN);
    glColor3f(1, 1, 1);
    glVertex2f(0, 0);
    for (int i = 0; i < count; ++i) {
        const double r = rim[i].radius;
        glColor3f(0, 0.8f, 0.8f);
        glVertex2f(r * std::sin(double(rim[i].angle)), r * std::cos(double(rim[i].angle)));
    }
    if (count > 0) {  // close the fan on vertex 0 so the disc has no gap at angle 0
        const double r = rim[0].radius;
        glColor3f(0, 0.8f, 0.8f);
        glVertex2f(r * std::sin(double(rim[0].angle)), r * std::cos(double(rim[0].angle)));
    }
    glEnd();

    stepRim();
}

// ---------------------------------------------------------------------------
// One step of the ripple: move and damp every vertex first, then couple each
// to its neighbour, so that every pull is measured on the moved ring.
void stepRim() {
    RimVertex *rim = world.rimVertices;
    const int count = world.rimVertexCount;

    for (int k = 0; k < count; ++k) {
        RimVertex &v = rim[k];
        v.radius = v.radius + double(v.radialVelocity) * kRimMoveScale;
        // The velocity survives the clamp, so a vertex can rest on a bound for a while.
        if (v.radius > kRimHighest) v.radius = kRimHighest;
        if (v.radius < kRimLowest) v.radius = kRimLowest;
        v.radialVelocity = v.radialVelocity * double(kRimDamping);
    }

    for (int k = 0; k < count; ++k) {
        const int n = k + 1 < count ? k + 1 : 0;
        RimVertex &v = rim[k];
        RimVertex &next = rim[n];
        // The last gap wraps past a full turn so it is as wide as the others.
        const double nextAngle = n == 0 ? double(next.angle) + kFullTurn : double(next.angle);
        const double da = v.angle - nextAngle;
        const double dr = double(v.radius) - next.radius;
        // What one vertex loses its neighbour gains, so the pull moves no water.
        const float f = dr * std::sqrt(da * da + dr * dr) * kRimCoupling;
        v.radialVelocity = v.radialVelocity - double(f);
        // Both draws happen every time, so the sequence never depends on the waves.
        if (randomUnit() > kRimUpKickAbove) v.radialVelocity = v.radialVelocity + double(kRimKick);
        if (randomUnit() < kRimDownKickBelow) v.radialVelocity = v.radialVelocity - double(kRimKick);
        next.radialVelocity = next.radialVelocity + double(f);
    }
}

// ---------------------------------------------------------------------------
// Gives the vertices within splashRadius of (x, y) a radial impulse along
// (P - V).P: a point inside the edge pulls it in, one outside pushes it out.
void splashRim(float x, float y, float splashRadius, RimVertex *vertices, int count) {
    for (int i = 0; i < count; ++i) {
        RimVertex &v = vertices[i];
        const double vx = double(v.radius) * std::sin(double(v.angle));
        const double vy = double(v.radius) * std::cos(double(v.angle));
        const double dx = x - vx;
        const double dy = y - vy;
        if (std::sqrt(dx * dx + dy * dy) < splashRadius) {
            v.radialVelocity = v.radialVelocity + 2 * double(splashRadius) *
                                                      (kRimSplashStrength * dx * x + kRimSplashStrength * dy * y) /
                                                      (double(x) * x + double(y) * y);
        }
    }
}
