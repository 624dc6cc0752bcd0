/*
 * Puts a unit at a random place on the planet's surface, builds its body once as coloured
 * triangles, and draws that body after a barrel that follows the aim. Construction takes its
 * random draws in a fixed order, place, colour, then the base's grey inside buildUnitBody, so
 * adding or moving a draw shifts what every later one returns. Only the barrel depends on the aim,
 * so aiming never rebuilds the triangles.
 */
#include "combat/Unit.h"

#include <GL/gl.h>

#include <cmath>

#include "shell/ExactArithmetic.h"
#include "shell/Random.h"
#include "world/TriangleSet.h"

namespace {

constexpr float kFullTurn = 6.2831855f;
constexpr float kHalfTurn = 3.1415927f;
constexpr float kQuarterTurn = 1.5707964f;
constexpr float kFanStep = 0.5235988f;  // 30 degrees between rim vertices of the fan
constexpr float kStandRadius = 0.98f;   // units stand just inside the crust's outer edge
constexpr float kBodyRadius = 0.05f;
constexpr float kBarrelLength = 0.1f;
constexpr float kBarrelHalfWidth = 0.02f;  // as a fraction of the barrel vector
constexpr int kBodyTriangles = 7;

void setCorner(float &x, float &y, double px, double py) {
    x = float(px);
    y = float(py);
}

void setColour(float &r, float &g, float &b, double cr, double cg, double cb) {
    r = float(cr);
    g = float(cg);
    b = float(cb);
}

}  // namespace

Unit::Unit() : body(nullptr), bodyCount(0), health(100), aimAngle(0) {
    // Angles here run clockwise from straight up, so x takes the sine: a quarter turn gives (0.98,
    // 0).
    const double theta = double(randomUnit()) * kFullTurn;
    x = float(kStandRadius * std::sin(theta));
    y = float(kStandRadius * std::cos(theta));
    const float ox = float(kBodyRadius * std::sin(theta));
    const float oy = float(kBodyRadius * std::cos(theta));

    // A colour on a half circle: red 0.5 to 1, green 0 to 1, blue what is left.
    const double phi = double(randomUnit()) * kHalfTurn;
    const float e = float((std::sin(phi) + 1) * 0.5f);
    const float f = float((std::cos(phi) + 1) * 0.5f);
    // Halving both keeps this above 0: at phi = 0, red 0.5 and green 1 leave 0.25; at a half turn,
    // 0.5 and 0 leave 0.75.
    const float blue = float(1 - double(e) * 0.5f - double(f) * 0.5f);

    buildUnitBody(&body, &bodyCount, x, y, ox, oy, e, f, blue);
}

Unit::~Unit() { delete[] body; }

void Unit::draw() {
    if (health == 0) return;

    const double a = aimAngle;
    const double dx = kBarrelLength * std::sin(a);
    const double dy = kBarrelLength * std::cos(a);
    // The barrel vector turned a quarter clockwise and scaled: at aim 0 it is (0.002, 0), which
    // makes the barrel 0.004 wide and 0.1 long.
    const double wx = kBarrelHalfWidth * dy;  // clockwise side
    const double wy = kBarrelHalfWidth * -dx;
    glBegin(GL_QUADS);
    glColor3f(0.6f, 0.6f, 0.6f);
    glVertex2f(float(x + wx), float(y + wy));
    glColor3f(0.2f, 0.2f, 0.2f);
    glVertex2f(float(x - wx), float(y - wy));
    glColor3f(0.2f, 0.2f, 0.2f);
    glVertex2f(float(x - wx + dx), float(y - wy + dy));
    glColor3f(0.6f, 0.6f, 0.6f);
    glVertex2f(float(x + wx + dx), float(y + wy + dy));
    glEnd();

    glBegin(GL_TRIANGLES);
    sendColorTriangles(body, bodyCount);
    glEnd();
}

// A 150-degree slice of a disc darkening clockwise, over a small grey base.
void buildUnitBody(ColorTriangle **body, int *bodyCount, float px, float py, float ox, float oy,
                   float r, float g, float b) {
    *bodyCount = kBodyTriangles;
    // The caller owns this and frees it with delete[]; whatever *body held before is overwritten,
    // not freed.
    ColorTriangle *t = new ColorTriangle[kBodyTriangles];
    *body = t;

    // The unit's third draw: the grey of the base.
    const float k = float(double(randomUnit()) * 0.5f);

    const double length = std::sqrt(double(ox) * ox + double(oy) * oy);
    // Recovers the angle of the outward vector and starts a quarter turn before it; five steps of
    // 30 degrees then end 60 degrees past it.
    const double a0 = std::atan2(double(ox), double(oy)) - kQuarterTurn;
    for (int j = 0; j < 5; ++j) {
        const double a1 = a0 + j * double(kFanStep);
        const double a2 = a0 + (j + 1) * double(kFanStep);
        ColorTriangle &f = t[j];
        setCorner(f.x0, f.y0, px, py);
        setCorner(f.x1, f.y1, px + length * std::sin(a1), py + length * std::cos(a1));
        setCorner(f.x2, f.y2, px + length * std::sin(a2), py + length * std::cos(a2));
        setColour(f.r0, f.g0, f.b0, r, g, b);
        // A rim vertex gets the same divisor from both triangles that share it, running from 1 to
        // 6 round the fan, so the shading has no jumps.
        setColour(f.r1, f.g1, f.b1, double(r) / (j + 1), double(g) / (j + 1), double(b) / (j + 1));
        setColour(f.r2, f.g2, f.b2, double(r) / (j + 2), double(g) / (j + 2), double(b) / (j + 2));
    }

    // The base rectangle from P - n to P + n, half of o high; n = (oy, -ox).
    const double hx = double(ox) / 2, hy = double(oy) / 2;
    ColorTriangle &b5 = t[5];
    setCorner(b5.x0, b5.y0, double(px) + oy, double(py) - ox);
    setCorner(b5.x1, b5.y1, double(px) - oy, double(py) + ox);
    setCorner(b5.x2, b5.y2, double(px) - oy + hx, double(py) + ox + hy);
    setColour(b5.r0, b5.g0, b5.b0, k, k, k);
    setColour(b5.r1, b5.g1, b5.b1, 0.5f, 0.5f, 0.5f);
    setColour(b5.r2, b5.g2, b5.b2, 0.5f, 0.5f, 0.5f);

    // The other half of the rectangle repeats the colours at both ends of the shared diagonal, P +
    // n to P - n + o/2, so no seam shows.
    ColorTriangle &b6 = t[6];
    setCorner(b6.x0, b6.y0, double(px) + oy, double(py) - ox);
    setCorner(b6.x1, b6.y1, double(px) - oy + hx, double(py) + ox + hy);
    setCorner(b6.x2, b6.y2, double(px) + oy + hx, double(py) - ox + hy);
    setColour(b6.r0, b6.g0, b6.b0, k, k, k);
    setColour(b6.r1, b6.g1, b6.b1, 0.5f, 0.5f, 0.5f);
    setColour(b6.r2, b6.g2, b6.b2, k, k, k);
}
