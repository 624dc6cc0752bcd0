// Times two builds of the triangulation turn about, in one process, on the
// crust's points: a few milliseconds of one, then of the other, the order
// swapped every round. A shared machine's speed can drift by 20 % from one
// minute to the next, so two benchmark runs made apart cannot tell 5 % from
// noise; the ratio within each round can.
// Usage: compare_triangulation BASE.so CHANGED.so [POINTS [ROUNDS [SEED]]]
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "world/Vec2.h"

namespace {

using CrustPoints = void (*)(unsigned, Vec2 *);
using TriangulateAndHash = unsigned long long (*)(const Vec2 *, int);
constexpr int kRunsPerTurn = 3;

// The entry points of one loaded library. They stay valid until exit because the library is never
// closed.
struct Form {
    CrustPoints points;
    TriangulateAndHash triangulate;
};

bool load(const char *path, Form *form) {
    // Both libraries export the same names, so RTLD_LOCAL keeps the first one's symbols from being
    // used to resolve the second's. RTLD_NOW binds everything here, so a missing symbol fails at
    // loading and no binding falls into a timed run.
    void *library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "compare_triangulation: %s\n", dlerror());
        return false;
    }
    form->points = reinterpret_cast<CrustPoints>(dlsym(library, "crustPoints"));
    form->triangulate = reinterpret_cast<TriangulateAndHash>(dlsym(library, "triangulateAndHash"));
    if (!form->points || !form->triangulate) {
        std::fprintf(stderr, "compare_triangulation: %s lacks crustPoints or triangulateAndHash\n", path);
        return false;
    }
    return true;
}

// The hashing inside triangulateAndHash is timed too, in both forms alike, which pulls the ratio
// very slightly towards 1.
double millisecondsPerRun(const Form &form, const Vec2 *points, int n) {
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < kRunsPerTurn; ++run) form.triangulate(points, n);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kRunsPerTurn;
}

// Picks the nearest actual value without interpolating: of 400 values, q 0.25 gives index 100
// (99.75 + 0.5, cut) and q 0.5 gives index 200. The list must not be empty, which the check on
// ROUNDS ensures. It is taken by value so that sorting leaves the caller's order alone.
double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[size_t(q * double(values.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BASE.so CHANGED.so [POINTS [ROUNDS [SEED]]]\n", argv[0]);
        return 2;
    }
    const int n = argc > 3 ? std::atoi(argv[3]) : 200;
    const int rounds = argc > 4 ? std::atoi(argv[4]) : 400;
    const unsigned seed = argc > 5 ? unsigned(std::strtoul(argv[5], nullptr, 10)) : 20261217u;
    // atoi turns text that is no number into 0, so that is refused here as well. The upper limit
    // matches the size of the points buffer below.
    if (n < 3 || n > 1000 || rounds < 1) {
        std::fprintf(stderr, "compare_triangulation: POINTS must be 3 to 1000 and ROUNDS at least 1\n");
        return 2;
    }
    Form base, changed;
    if (!load(argv[1], &base) || !load(argv[2], &changed)) return 1;
    std::vector<Vec2> points(1000);
    // Only the base library scatters the points, so both forms work on identical input even if
    // their scattering differs.
    base.points(seed, points.data());
    // The hash depends on order, so the same triangles listed in another sequence also count as
    // different. These calls also run each form once before any timing starts.
    if (base.triangulate(points.data(), n) != changed.triangulate(points.data(), n)) {
        std::fprintf(stderr, "compare_triangulation: the two forms give different triangles\n");
        return 1;
    }
    std::vector<double> baseMs, changedMs, ratios;
    for (int round = 0; round < rounds; ++round) {
        double b, c;
        if (round % 2 == 0) {
            b = millisecondsPerRun(base, points.data(), n);
            c = millisecondsPerRun(changed, points.data(), n);
        } else {
            c = millisecondsPerRun(changed, points.data(), n);
            b = millisecondsPerRun(base, points.data(), n);
        }
        baseMs.push_back(b);
        changedMs.push_back(c);
        // Below 1 means the changed form is faster. If the machine slows by 20 %, 2.0 and 2.1 ms
        // become 2.4 and 2.52 ms, yet the ratio stays 1.05.
        ratios.push_back(c / b);
    }
    std::printf("%d points, seed %u, %d rounds of %d runs each, the same triangles\n", n, seed, rounds, kRunsPerTurn);
    std::printf("base    %.3f ms (median; middle half %.3f-%.3f)\n", quantile(baseMs, 0.5), quantile(baseMs, 0.25),
                quantile(baseMs, 0.75));
    std::printf("changed %.3f ms (median; middle half %.3f-%.3f)\n", quantile(changedMs, 0.5),
                quantile(changedMs, 0.25), quantile(changedMs, 0.75));
    std::printf("changed/base, round by round: median %.3f, middle half %.3f-%.3f\n", quantile(ratios, 0.5),
                quantile(ratios, 0.25), quantile(ratios, 0.75));
    return 0;
}
