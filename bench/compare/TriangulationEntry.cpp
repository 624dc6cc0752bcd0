// One form of the triangulation, built into a shared library of its own with
// everything hidden but these two calls, so that two forms can be loaded
// side by side into compare_triangulation.
#include "shell/Random.h"
#include "shell/World.h"
#include "world/RockCrust.h"
#include "world/triangulation/Triangulation.h"

World world;

// The crust's points for a seed, as the game scatters them.
extern "C" __attribute__((visibility("default"))) void crustPoints(unsigned seed, Vec2 *points) {
    seedRandom(gameRandom, seed);
    scatterCrustPoints(points);
}

// Triangulates and returns a hash of the triangle list (FNV-1a over the
// count and the corners), so that two forms can be checked alike.
extern "C" __attribute__((visibility("default"))) unsigned long long triangulateAndHash(const Vec2 *points, int n) {
    IndexTriangle *triangles = nullptr;
    int count = 0;
    triangulate(points, &triangles, n, &count);
    unsigned long long hash = 1469598103934665603ull;
    auto mix = [&hash](int v) {
        hash ^= unsigned(v);
        hash *= 1099511628211ull;
    };
    mix(count);
    for (int k = 0; k < count; ++k) {
        mix(triangles[k].p0);
        mix(triangles[k].p1);
        mix(triangles[k].p2);
    }
    delete[] triangles;
    return hash;
}
