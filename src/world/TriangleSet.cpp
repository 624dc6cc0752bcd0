#include "world/TriangleSet.h"

#include <GL/gl.h>

#include "shell/World.h"

namespace {

constexpr float kBlastDarkening = 0.3f;  // a corner caught at the blast's edge keeps this much colour

// 1 when P lies on the same side of the line A-B as the opposite corner C.
// A side value of exactly 0 counts as positive, which is what makes edges
// inside for clockwise corners and outside for counter-clockwise ones.
bool sameSide(float ax, float ay, float bx, float by, float cx, float cy, float px, float py) {
    const float ex = float(double(ax) - bx);
    const float ey = float(double(ay) - by);
    const double sideC = (double(cy) - ay) * ex - (double(cx) - ax) * ey;
    const double sideP = (double(py) - ay) * ex - (double(px) - ax) * ey;
    return (sideC < 0) == (sideP < 0);
}

void darken(float &r, float &g, float &b) {
    r = float(double(r) * kBlastDarkening);
    g = float(double(g) * kBlastDarkening);
    b = float(double(b) * kBlastDarkening);
}

}  // namespace

void sendColorTriangles(const ColorTriangle *set, int count) {
    for (int i = 0; i < count; ++i) {
        const ColorTriangle &t = set[i];
        glColor3f(t.r0, t.g0, t.b0);
        glVertex2f(t.x0, t.y0);
        glColor3f(t.r1, t.g1, t.b1);
        glVertex2f(t.x1, t.y1);
        glColor3f(t.r2, t.g2, t.b2);
        glVertex2f(t.x2, t.y2);
    }
}

// ---------------------------------------------------------------------------
// Trees then rocks, one batch: the crust is drawn last so that it covers the
// foot of every tree. Removed triangles are sent too; they cover no pixels.
void drawTriangleSets() {
    glBegin(GL_TRIANGLES);
    sendColorTriangles(world.treeTriangles, world.treeTriangleCount);
    sendColorTriangles(world.rockTriangles, world.rockTriangleCount);
    glEnd();
}

// ---------------------------------------------------------------------------
// Two equal corners are tested first: that rejects removed triangles (all
// corners at the origin) before any arithmetic, so shells pass through holes.
int pointInTriangle(float x, float y, const ColorTriangle &t) {
    if (t.x0 == t.x1 && t.y0 == t.y1) return 0;
    if (t.x0 == t.x2 && t.y0 == t.y2) return 0;
    if (t.x1 == t.x2 && t.y1 == t.y2) return 0;
    if (!sameSide(t.x0, t.y0, t.x1, t.y1, t.x2, t.y2, x, y)) return 0;
    if (!sameSide(t.x1, t.y1, t.x2, t.y2, t.x0, t.y0, x, y)) return 0;
    if (!sameSide(t.x2, t.y2, t.x0, t.y0, t.x1, t.y1, x, y)) return 0;
    return 1;
}

// ---------------------------------------------------------------------------
// Lowest index wins where triangles overlap, so a direct hit removes only it.
int findHitTriangle(float x, float y, const ColorTriangle *set, int count) {
    for (int i = 0; i < count; ++i) {
        if (pointInTriangle(x, y, set[i])) return i;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Removes triangles wholly inside the blast; of a triangle partly inside,
// darkens only the highest-numbered inside corner. A corner is inside when its
// squared distance is below the radius squared and rounded to float, strictly.
// So a corner at exactly the radius is outside only when that rounding does
// not go up: outside for 0.5, but inside for the game's 0.2f, whose square
// rounds up as a float.
void blastTriangles(float x, float y, float radius, ColorTriangle *set, int count) {
    const float radiusSq = float(double(radius) * radius);
    for (int i = 0; i < count; ++i) {
        ColorTriangle &t = set[i];
        const double d0 = (double(t.x0) - x) * (double(t.x0) - x) + (double(t.y0) - y) * (double(t.y0) - y);
        const double d1 = (double(t.x1) - x) * (double(t.x1) - x) + (double(t.y1) - y) * (double(t.y1) - y);
        const double d2 = (double(t.x2) - x) * (double(t.x2) - x) + (double(t.y2) - y) * (double(t.y2) - y);
        const bool in0 = d0 < radiusSq;
        const bool in1 = d1 < radiusSq;
        const bool in2 = d2 < radiusSq;
        if (in0 && in1 && in2) {
            t.x0 = t.y0 = t.x1 = t.y1 = t.x2 = t.y2 = 0.0f;
        } else if (in2) {
            darken(t.r2, t.g2, t.b2);
        } else if (in1) {
            darken(t.r1, t.g1, t.b1);
        } else if (in0) {
            darken(t.r0, t.g0, t.b0);
        }
    }
}
