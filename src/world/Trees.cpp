#include "world/Trees.h"

#include <cmath>

#include "shell/Random.h"

namespace {

constexpr int kTreeSlots = 600;           // 120 trees of five triangles
constexpr int kTrianglesPerTree = 5;
constexpr float kTreeTurn = 6.283191f;    // trees alone use this, not 2 pi as a float
constexpr float kBaseRadius = 0.98f;      // just below the rim, so the crust hides the foot

// The trunk vector D = top - base and P, D turned a quarter turn, kept in
// double so that base + D is exactly the top.
struct TreeFrame {
    double baseX, baseY;
    double trunkX, trunkY;
    double acrossX, acrossY;
};

// B + a D + b P, rounded to float.
Vec2 treePoint(const TreeFrame &f, float a, float b) {
    return Vec2{float(f.baseX + a * f.trunkX + b * f.acrossX), float(f.baseY + a * f.trunkY + b * f.acrossY)};
}

void setTriangle(ColorTriangle &t, Vec2 v0, Vec2 v1, Vec2 v2, const float (&colours)[9]) {
    t.x0 = v0.x;
    t.y0 = v0.y;
    t.x1 = v1.x;
    t.y1 = v1.y;
    t.x2 = v2.x;
    t.y2 = v2.y;
    t.r0 = colours[0];
    t.g0 = colours[1];
    t.b0 = colours[2];
    t.r1 = colours[3];
    t.g1 = colours[4];
    t.b1 = colours[5];
    t.r2 = colours[6];
    t.g2 = colours[7];
    t.b2 = colours[8];
}

}  // namespace

// ---------------------------------------------------------------------------
// Plants trees at random angles until the set is full: 120 fit, and the
// refused 121st still makes its three draws.
void generateTrees(ColorTriangle **set, int *count) {
    *count = kTreeSlots;
    *set = new ColorTriangle[kTreeSlots];
    int used = 0;
    for (;;) {
        // Only the two points are stored; the angle, height and lean stay exact.
        const double angle = double(randomUnit()) * kTreeTurn;
        const double height = 1 + 0.06f * double(randomUnit());
        const double lean = 0.01f * double(randomUnit()) - 0.01f;  // -0.01..0: leans back
        const Vec2 base{float(kBaseRadius * std::sin(angle)), float(kBaseRadius * std::cos(angle))};
        const double topAngle = angle + lean;
        const Vec2 top{float(height * std::sin(topAngle)), float(height * std::cos(topAngle))};
        if (!addTree(*set, base, top, &used, kTreeSlots)) break;
    }
}

// ---------------------------------------------------------------------------
// Two trunk slivers sharing the edge base-top, then three foliage layers
// from the lowest up, each with a random green at its tip.
int addTree(ColorTriangle *set, Vec2 base, Vec2 top, int *used, int capacity) {
    if (capacity < *used + kTrianglesPerTree) return 0;
    TreeFrame f;
    f.baseX = base.x;
    f.baseY = base.y;
    f.trunkX = double(top.x) - base.x;
    f.trunkY = double(top.y) - base.y;
    f.acrossX = -f.trunkY;
    f.acrossY = f.trunkX;
    const Vec2 tip = treePoint(f, 1, 0);  // the top itself
    ColorTriangle *t = set + *used;

    setTriangle(t[0], treePoint(f, 0, -0.1f), base, tip,
                {0.2f, 0.1f, 0, 0.9f, 0.3f, 0.1f, 0.3f, 0.2f, 0});
    setTriangle(t[1], treePoint(f, 0, 0.15f), base, tip,
                {0.2f, 0.1f, 0, 0.9f, 0.3f, 0.1f, 0.2f, 0.1f, 0});

    const float low = float(0.9f * double(randomUnit()));
    setTriangle(t[2], treePoint(f, 0.5f, 0.4f), treePoint(f, 0.5f, -0.4f),
                treePoint(f, 0.7f, 0), {0.2f, 0.3f, 0, 0.3f, 0.2f, 0, 0.2f, low, 0});
    const float middle = float(0.4f + 0.6f * double(randomUnit()));
    setTriangle(t[3], treePoint(f, 0.65f, 0.25f), treePoint(f, 0.65f, -0.25f),
                treePoint(f, 0.8f, 0), {0.2f, 0.3f, 0, 0.3f, 0.2f, 0, 0.2f, middle, 0});
    const float high = float(0.6f + 0.4f * double(randomUnit()));
    setTriangle(t[4], treePoint(f, 0.75f, 0.1f), treePoint(f, 0.75f, -0.1f), tip,
                {0.2f, 0.3f, 0, 0.3f, 0.2f, 0, 0.2f, high, 0});

    *used += kTrianglesPerTree;
    return 1;
}
