/*
 * Builds the planet's rock as a list of separately coloured triangles. Random points are scattered
 * over the unit disc, a leading part of them is triangulated, and the resulting index triples are
 * turned into triangles holding their own coordinates and colours. Colouring reads the World's
 * planet centre, so that must be set before the crust is generated. The caller owns the returned
 * array.
 */
#include "world/RockCrust.h"

#include <cmath>

#include "shell/Random.h"
#include "shell/World.h"
#include "world/triangulation/Triangulation.h"

namespace {

constexpr int kTriangulatedPoints = 200;
constexpr float kFullTurn = 6.2831855f;

double distanceFromCentre(float x, float y) {
    const double dx = double(x) - world.planetCentre.x;
    const double dy = double(y) - world.planetCentre.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// ---------------------------------------------------------------------------
// Deep corners tint towards olive; at radius 1 the three corners come out
// 0.5, 0.25 and 0.2 grey.
void colourRockTriangle(ColorTriangle &t) {
    const double d0 = distanceFromCentre(t.x0, t.y0);
    const double d1 = distanceFromCentre(t.x1, t.y1);
    const double d2 = distanceFromCentre(t.x2, t.y2);
    // Shared by all three corners: 1 at the centre, 0.5 when the mean distance is 1. With every
    // distance 0, corner 1 comes out as 0.15, 0.2, 0.05.
    const double o = 1 / ((d0 + d1 + d2) * 0.33333334f + 1);
    t.r0 = t.g0 = t.b0 = float((0.7f * d0 + 0.3f) * o);
    t.r1 = float((0.7f * d1 + 0.3f) * o * 0.5f);
    t.g1 = float((0.6f * d1 + 0.4f) * o * 0.5f);
    t.b1 = float((0.9f * d1 + 0.1f) * o * 0.5f);
    t.r2 = float((0.6f * d2 + 0.4f) * o * 0.4f);
    t.g2 = float((d2 + 1) * 0.5f * o * 0.4f);
    t.b2 = float((0.7f * d2 + 0.3f) * o * 0.4f);
}

// ---------------------------------------------------------------------------
// Points over the unit disc, thick towards the rim: the radius is 1 minus a
// product of four draws. Five draws a point, for all 1000.
void scatterCrustPoints(Vec2 *points) {
    for (int i = 0; i < kCrustPointCount; ++i) {
        const float u0 = randomUnit();
        const float u1 = randomUnit();
        const float u2 = randomUnit();
        const float u3 = randomUnit();
        const float u4 = randomUnit();
        const float angle = float(double(u0) * kFullTurn);
        float p = u1;
        p = float(double(u2) * p);
        p = float(double(u3) * p);
        // Four draws of 0.5 give 1 - 0.0625 = 0.9375, already close to the rim.
        const double radius = 1 - double(u4) * p;
        points[i].x = float(radius * std::sin(double(angle)));
        points[i].y = float(radius * std::cos(double(angle)));
    }
}

// ---------------------------------------------------------------------------
// Triangulates the first 200 scattered points and colours every triangle
// from its corners' depths.
void generateRockCrust(ColorTriangle **set, int *count) {
    Vec2 points[kCrustPointCount];
    scatterCrustPoints(points);

    setMaxEdgeLength(0);
    IndexTriangle *corners = nullptr;
    int triangleCount = 0;
    triangulate(points, &corners, kTriangulatedPoints, &triangleCount);

    *set = new ColorTriangle[triangleCount];
    *count = 0;
    for (int i = 0; i < triangleCount; ++i) {
        ColorTriangle &t = (*set)[i];
        // Coordinates are copied, not shared, so a triangle can later be zeroed without moving its
        // neighbours.
        t.x0 = points[corners[i].p0].x;
        t.y0 = points[corners[i].p0].y;
        t.x1 = points[corners[i].p1].x;
        t.y1 = points[corners[i].p1].y;
        t.x2 = points[corners[i].p2].x;
        t.y2 = points[corners[i].p2].y;
        // Needs all six coordinates in place, since the colours are computed from them.
        colourRockTriangle(t);
        *count += 1;
    }
    // The index array passes to this function, which must free it; the triangles no longer refer
    // to it.
    delete[] corners;
}
