/*
 * Pins the triangulation to results worked out by hand: first the geometry, then edge building,
 * duplicate removal and extraction, then the size limits, and last the properties that must hold
 * on random points. The steps share the edge limit in the world, which the fixture clears before
 * and after a test. Arrays handed out by buildEdges, extractTriangles and triangulate belong to
 * the test, which frees them with delete[].
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "shell/Random.h"
#include "shell/World.h"
#include "world/triangulation/Triangulation.h"

// These sit outside the unnamed namespace so that argument-dependent lookup finds them from inside
// std::vector's comparison. They are sensitive to order: (0,1) and (1,0) differ, so the expected
// lists also fix the direction in which an edge is stored.
static bool operator==(const Edge &a, const Edge &b) { return a.p0 == b.p0 && a.p1 == b.p1; }
static bool operator==(const IndexTriangle &a, const IndexTriangle &b) {
    return a.p0 == b.p0 && a.p1 == b.p1 && a.p2 == b.p2;
}
// GoogleTest picks these up by name to show index tuples in failure messages instead of raw bytes.
static void PrintTo(const Edge &e, std::ostream *os) { *os << "(" << e.p0 << "," << e.p1 << ")"; }
static void PrintTo(const IndexTriangle &t, std::ostream *os) {
    *os << "(" << t.p0 << "," << t.p1 << "," << t.p2 << ")";
}

namespace {

// The edge limit lives in the world; every test starts without one.
class TriangulationTest : public ::testing::Test {
protected:
    void SetUp() override { world.maxEdgeLengthSq = 0; }
    // Cleared afterwards too, so that a limit set here cannot leak into another suite in the same
    // program.
    void TearDown() override { world.maxEdgeLengthSq = 0; }
};

// Leaves the squared length at 0; the expected results below follow from the end points alone.
Segment segment(float x1, float y1, float x2, float y2) {
    return Segment{{x1, y1}, {x2, y2}, 0};
}

struct CrossCase {
    const char *what;
    Segment a, b;
    int crosses;
};

// A crossing counts only when it lies inside both segments. Several cases come in both argument
// orders, because buildEdges compares a new edge with older ones and either may play either part.
// In the case beyond b, the lines y = x and y = -0.8(x - 2) meet at x = 0.89, within a but short
// of b, which spans 1.5 to 2.
TEST_F(TriangulationTest, SegmentsCrossOnlyProperly) {
    const CrossCase cases[] = {
        {"an X", segment(-1, 0, 1, 0), segment(0, -1, 0, 1), 1},
        {"an oblique X", segment(0, 0, 4, 1), segment(1, 2, 2, -3), 1},
        {"a shared end point", segment(0, 0, 2, 0), segment(0, 0, 1, 0), 0},
        {"a shared end point, reversed", segment(2, 1, 0, 0), segment(3, 5, 2, 1), 0},
        {"parallel on one line", segment(0, 0, 2, 0), segment(1, 0, 3, 0), 0},
        {"parallel apart", segment(0, 0, 2, 2), segment(0, 1, 2, 3), 0},
        {"an end touching the other's middle", segment(0, 0, 2, 0), segment(1, 0, 1, 1), 0},
        {"the other way round", segment(1, 0, 1, 1), segment(0, 0, 2, 0), 0},
        {"x ranges apart", segment(0, 0, 1, 1), segment(2, 0, 3, 1), 0},
        {"ranges overlap, lines meet beyond b", segment(0, 0, 2, 2), segment(2, 0, 1.5f, 0.4f), 0},
        {"ranges overlap, lines meet beyond a", segment(2, 0, 1.5f, 0.4f), segment(0, 0, 2, 2), 0},
    };
    for (const CrossCase &c : cases) EXPECT_EQ(segmentsCross(c.a, c.b), c.crosses) << c.what;
}

TEST_F(TriangulationTest, LineIntersectionRoundsOnlyTheYPath) {
    // Hex literals give the floats bit for bit, which matters where one unit in the last place
    // decides the outcome.
    const Segment a = segment(0x1.264e4cp-1f, 0x1.3d6e7cp-1f, -0x1.a02f4p-1f, -0x1.d2a7a6p-1f);
    const Segment b = segment(0x1.a5174cp-1f, 0x1.2b0658p-1f, -0x1.f587ecp-1f, -0x1.a0f742p-1f);
    const Vec2 meet = lineIntersection(a, b);
    // Rounding t for x, or not rounding t or a's y extent for y, moves the
    // result here by a unit in the last place.
    EXPECT_EQ(meet.x, -0x1.f23612p-4f);
    EXPECT_EQ(meet.y, -0x1.30594p-3f);

    // The meet lies three quarters along the first segment: -1 + 0.75 * 2 = 0.5. These values are
    // exact in float, so rounding plays no part.
    const Vec2 simple = lineIntersection(segment(-1, 0, 1, 0), segment(0.5f, -1, 0.5f, 1));
    EXPECT_EQ(simple.x, 0.5f);
    EXPECT_EQ(simple.y, 0.0f);

    // Parallel lines have no meet; it is enough that one coordinate comes out infinite or NaN.
    const Vec2 parallel = lineIntersection(segment(0, 0, 2, 0), segment(0, 1, 2, 1));
    EXPECT_FALSE(std::isfinite(parallel.x) && std::isfinite(parallel.y));
}

TEST_F(TriangulationTest, SetMaxEdgeLengthStoresTheSquareAsFloat) {
    setMaxEdgeLength(0.3f);
    // The product of two floats is exact in double, so the conversion to float is the only
    // rounding.
    EXPECT_EQ(world.maxEdgeLengthSq, float(double(0.3f) * 0.3f));
    setMaxEdgeLength(0);
    EXPECT_EQ(world.maxEdgeLengthSq, 0.0f);
}

// The built list gives the slots in array order, displaced copies included, so it pins the order
// of proposals and not just the set of edges. The triangles are those of the whole run, after
// duplicates have gone.
struct WorkedCase {
    const char *what;
    std::vector<Vec2> points;
    float maxEdgeLength;              // 0: none
    std::vector<Edge> built;          // buildEdges, before duplicates go
    std::vector<IndexTriangle> triangles;
};

// Hand-traced point sets. The fans have a far apex 0 whose edges to 3 and 4
// are in place when the pair (1, 2) is proposed across them.
TEST_F(TriangulationTest, WorkedExamples) {
    // Squared lengths explain the outcomes. In the square both diagonals have 2, and 2 * 1.1 is
    // not below 2, so the first one stays. In the first fan (1,2) has 4, counted as 4.4, and
    // replaces two edges of 101 in slots 2 and 3. In the second it has 36, counted as 39.6, and
    // fails against the 37 of (0,4), so (0,3) survives until (1,4), with 17, displaces it.
    const WorkedCase cases[] = {
        {"three points", {{0, 0}, {1, 0}, {0, 1}}, 0,
         {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}},
         {{0, 1, 2}}},
        {"three collinear points make a flat triangle", {{0, 0}, {1, 0}, {2, 0}}, 0,
         {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}},
         {{0, 1, 2}}},
        {"unit square: the equal diagonal (1,3) is refused both ways", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0,
         {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 3}, {3, 0}, {3, 2}},
         {{0, 1, 2}, {0, 2, 3}}},
        {"a short candidate displaces both fan edges it crosses, leaving two copies",
         {{0, 10}, {-1, 5}, {1, 5}, {-1, 0}, {1, 0}}, 0,
         {{0, 1}, {0, 2}, {1, 2}, {1, 2}, {1, 0}, {1, 3}, {1, 4}, {2, 0}, {2, 1}, {2, 4}, {3, 1}, {3, 4},
          {4, 1}, {4, 2}, {4, 3}},
         {{0, 1, 2}, {1, 2, 4}, {1, 3, 4}}},
        {"a candidate crossing one long and one not-longer edge is dropped; both stay",
         {{0, 10}, {-3, 5}, {3, 5}, {-1, 0}, {1, 4}}, 0,
         // (1,2) is refused at (0,4); (0,3) falls later to (1,4).
         {{0, 1}, {0, 2}, {1, 4}, {0, 4}, {1, 0}, {1, 3}, {2, 0}, {2, 3}, {2, 4}, {3, 1}, {3, 2}, {3, 4},
          {4, 0}, {4, 1}, {4, 2}, {4, 3}},
         {{0, 1, 4}, {0, 2, 4}, {1, 4, 3}, {2, 3, 4}}},
        {"a pair exactly at the length limit is never proposed", {{0, 0}, {0.5f, 0}, {0.25f, 0.25f}}, 0.5f,
         {{0, 2}, {1, 2}, {2, 0}, {2, 1}},
         {}},
        {"a pair just inside the limit is", {{0, 0}, {0.5f, 0}, {0.25f, 0.25f}}, 0.50001f,
         {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}},
         {{0, 1, 2}}},
    };
    for (const WorkedCase &c : cases) {
        SCOPED_TRACE(c.what);
        setMaxEdgeLength(c.maxEdgeLength);
        const int n = int(c.points.size());

        Edge *edges = nullptr;
        // Starts at -1, which no run can produce, so a count that was never written shows up.
        int edgeCount = -1;
        Edge *returned = buildEdges(c.points.data(), &edges, n, &edgeCount);
        EXPECT_EQ(returned, edges);
        EXPECT_EQ(std::vector<Edge>(edges, edges + edgeCount), c.built);
        delete[] edges;

        IndexTriangle *triangles = nullptr;
        int count = -1;
        // Runs from the points again and builds its own edges; the array checked above plays no
        // part.
        IndexTriangle *result = triangulate(c.points.data(), &triangles, n, &count);
        EXPECT_EQ(result, triangles);
        EXPECT_EQ(std::vector<IndexTriangle>(triangles, triangles + count), c.triangles);
        delete[] triangles;
    }
}

TEST_F(TriangulationTest, DuplicateRemovalKeepsTheFirstCopyAsStored) {
    // Slot 0 removes slots 2 and 3, slot 1 removes slot 4, and slot 5 removes slot 7; slot 6 was
    // blank from the start. Survivors keep their place and direction, which later decides the
    // order and corners of the triangles.
    Edge edges[] = {{1, 2}, {0, 1}, {2, 1}, {1, 2}, {1, 0}, {0, 2}, {-1, -1}, {2, 0}};
    removeDuplicateEdges(edges, 8);
    const std::vector<Edge> expected = {{1, 2}, {0, 1}, {-1, -1}, {-1, -1}, {-1, -1}, {0, 2}, {-1, -1}, {-1, -1}};
    EXPECT_EQ(std::vector<Edge>(edges, edges + 8), expected);
}

TEST_F(TriangulationTest, ExtractionSkipsRemovedEdgesAndEmitsEachCycleOnce) {
    // Two triangles sharing the edge 1-2, both found from it as the lowest
    // edge. Removed slots, all (-1, -1), must never pair up into a cycle.
    const Edge edges[] = {{1, 2}, {-1, -1}, {0, 1}, {-1, -1}, {2, 0}, {-1, -1}, {3, 1}, {2, 3}};
    IndexTriangle *triangles = nullptr;
    int count = -1;
    extractTriangles(edges, &triangles, 8, &count);
    // From (1,2), the edge (0,1) leads to corner 0 and (2,0) closes the cycle; then (3,1) leads to
    // 3 and (2,3) closes it. Starting later from (0,1) finds nothing, because (1,2) lies in an
    // earlier slot.
    const std::vector<IndexTriangle> expected = {{1, 2, 0}, {1, 2, 3}};
    EXPECT_EQ(std::vector<IndexTriangle>(triangles, triangles + count), expected);
    delete[] triangles;
}

TEST_F(TriangulationTest, PointCountsOutsideThreeToAThousandLeaveThePointerAlone) {
    std::vector<Vec2> points(1001, Vec2{0, 0});
    for (int n : {0, 1, 2, 1001}) {
        // A local object stands in for the caller's old pointer, so there is nothing to delete
        // here. The count is still set to 0, which keeps a loop over the triangles from running.
        IndexTriangle sentinel{7, 8, 9};
        IndexTriangle *triangles = &sentinel;
        int count = 42;
        EXPECT_EQ(triangulate(points.data(), &triangles, n, &count), nullptr) << n;
        EXPECT_EQ(triangles, &sentinel) << n;
        EXPECT_EQ(count, 0) << n;
    }
}

// Points on one line never cross, so every ordered pair is appended: 72
// points would give 5112 edges, and the array stops at 5000, after the pair
// (70, 29). Every three of them form a (flat) triangle, far over 5000.
TEST_F(TriangulationTest, BothArraysStopAtTheirCapacity) {
    std::vector<Vec2> points;
    for (int i = 0; i < 72; ++i) points.push_back(Vec2{float(i), 0});

    Edge *edges = nullptr;
    int edgeCount = 0;
    buildEdges(points.data(), &edges, 72, &edgeCount);
    ASSERT_EQ(edgeCount, kMaxEdges);
    // Points 0 to 69 give 71 edges each, 4970 in all; the remaining 30 go from point 70 to points
    // 0 to 29.
    EXPECT_EQ(edges[kMaxEdges - 1], (Edge{70, 29}));
    delete[] edges;

    IndexTriangle *triangles = nullptr;
    int count = 0;
    triangulate(points.data(), &triangles, 72, &count);
    // The stored edges already join all 72 points pairwise, so 72 * 71 * 70 / 6 = 59640 cycles
    // compete for the slots.
    EXPECT_EQ(count, kMaxTriangles);
    EXPECT_EQ(triangles[0], (IndexTriangle{0, 1, 2}));
    delete[] triangles;
}

// The same seed gives the same points, so the seed in a failure message is enough to repeat the
// case. Drawing y before x would change the sets.
std::vector<Vec2> randomPoints(uint64_t seed, int n) {
    Random random;
    seedRandom(random, seed);
    std::vector<Vec2> points(n);
    for (Vec2 &p : points) {
        p.x = nextRandom(random) * kRandomScale;
        p.y = nextRandom(random) * kRandomScale;
    }
    return points;
}

// Direction is ignored, since the surviving copy of an edge may run either way.
bool joinsPair(const Edge &e, int a, int b) {
    return (e.p0 == a && e.p1 == b) || (e.p0 == b && e.p1 == a);
}

// On random point sets: the surviving edges are unique and pairwise free of
// crossings, and every triangle is a distinct three-cycle of them.
TEST_F(TriangulationTest, RandomPointSetsGivePlanarGraphsAndTrueCycles) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        const int n = seed <= 10 ? 40 : 200;
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<Vec2> points = randomPoints(seed, n);

        Edge *edges = nullptr;
        int edgeCount = 0;
        buildEdges(points.data(), &edges, n, &edgeCount);
        removeDuplicateEdges(edges, edgeCount);
        std::vector<Edge> kept;
        std::set<std::pair<int, int>> pairs;
        for (int i = 0; i < edgeCount; ++i) {
            if (edges[i].p0 == -1) continue;
            kept.push_back(edges[i]);
            // Ordering the two indices gives (a,b) and (b,a) the same key, so a copy left in
            // either direction makes the insertion fail.
            EXPECT_TRUE(pairs.insert({std::min(edges[i].p0, edges[i].p1), std::max(edges[i].p0, edges[i].p1)}).second);
        }
        delete[] edges;

        int crossings = 0;
        for (size_t i = 0; i < kept.size(); ++i) {
            const Segment a = {points[kept[i].p0], points[kept[i].p1], 0};
            for (size_t k = i + 1; k < kept.size(); ++k) {
                const Segment b = {points[kept[k].p0], points[kept[k].p1], 0};
                // Asked both ways round, so that a crossing seen in only one argument order is
                // caught as well.
                crossings += segmentsCross(a, b) + segmentsCross(b, a);
            }
        }
        EXPECT_EQ(crossings, 0);

        IndexTriangle *triangles = nullptr;
        int count = 0;
        triangulate(points.data(), &triangles, n, &count);
        // With 40 points the full count is 78 less the hull points, which stays above 40 unless 38
        // or more lie on the hull.
        EXPECT_GT(count, n);  // a full triangulation has 2n - 2 - (points on the hull)
        std::set<std::vector<int>> seen;
        for (int t = 0; t < count; ++t) {
            const IndexTriangle &tri = triangles[t];
            for (const Edge &side : {Edge{tri.p0, tri.p1}, Edge{tri.p1, tri.p2}, Edge{tri.p2, tri.p0}}) {
                EXPECT_TRUE(std::any_of(kept.begin(), kept.end(),
                                        [&](const Edge &e) { return joinsPair(e, side.p0, side.p1); }))
                    << "triangle " << t;
            }
            // Sorted corners make a triangle that starts elsewhere or winds the other way count as
            // a repeat.
            std::vector<int> corners = {tri.p0, tri.p1, tri.p2};
            std::sort(corners.begin(), corners.end());
            EXPECT_TRUE(seen.insert(corners).second) << "triangle " << t << " twice";
        }
        delete[] triangles;
    }
}

}  // namespace
