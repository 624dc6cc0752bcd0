// The planar triangulation: a greedy edge graph without crossings, its
// duplicate edges removed, and every three-cycle of the graph listed. The
// literal form of each step is a scan over all edges; it is kept beside the
// tests (tests/world/triangulation/TriangulationReference.cpp). The form here
// gives the same edge array, before and after duplicate removal, and the
// same triangles in the same order, for any points. Why each shortcut
// changes nothing:
//
// Building the edges (buildEdges)
//  1. What happens to a candidate depends only on the set of edges it
//     crosses: if one of them is not clearly longer, the candidate is
//     dropped; otherwise it is written over all of them, or appended when
//     there are none. The scan stops at the first such edge in array order,
//     but every order comes to the same answer. So edges may be tested in
//     any order, and the first rejecter found ends the test.
//  2. The crossing test runs on segments whose parts are worked out once
//     (SegmentGeometry.h): the same operations on the same values, so the
//     same roundings and the same answers. Points at one position share an
//     id, so "shares an end point", which compares positions, is an integer
//     compare.
//  3. A guess (RejecterGuesses.h) can only reject, and only after the full
//     test, length and crossing, against what its name holds now: a live
//     edge, or, for a name merged away (6), a NaN box that overlaps nothing.
//     So a guess rejects only where the scan would; a wrong guess costs one
//     test. When no guess rejects, the full search follows.
//  4. The grid (EdgeGrid.h) visits every listed edge whose box overlaps the
//     candidate's and that shares no end point with it. An edge failing
//     either cannot cross (the crossing test's first three steps), so the
//     search misses no listed edge that crosses.
//  5. Every live edge that could cross the candidate is listed. Two kinds
//     are not, and neither can cross it:
//     a. Edges with a NaN coordinate: the lines' meeting point is then NaN,
//        and the test's last steps fail. Such a candidate crosses nothing:
//        it is appended at once, and never listed.
//     b. While point i proposes, the edges at i: every candidate starts at
//        i, so it shares that end point with each of them. Every edge made
//        during i's turn is (i, j) and so ends at i too. When i's turn ends
//        all of them join the grid, which then holds every live edge
//        without NaN again.
//  6. A candidate that displaces k edges leaves k equal copies. Equal
//     segments answer every later test alike, so they are crossed, rejected
//     and displaced together: they are kept as one group under one name,
//     tested once and rewritten together. The array holds every copy.
//  7. Appends happen for the same pairs in the same order as in the scan,
//     so a full array stops building at the same pair.
//
// Removing duplicates (removeDuplicateEdges)
//  8. The scan removes an edge when an earlier surviving edge joins the same
//     two points. That is when any earlier edge does, as the first of those
//     survives; a set of the pairs met so far answers it.
//
// Listing triangles (extractTriangles)
//  9. For each edge i = A-B, the scan takes the later edges j at A in array
//     order, and for each looks for any later edge k, not j, that joins B to
//     j's other end C. The list of the edges at A, in array order, gives the
//     same j in the same order; the list at B holds every k the scan could
//     find, and which one it finds does not matter: the triangle is (A, B,
//     C). So the triangles come in the same order, and a full array stops
//     at the same one.

#include "world/triangulation/Triangulation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "shell/World.h"
#include "world/triangulation/EdgeGrid.h"
#include "world/triangulation/EdgesAtPoints.h"
#include "world/triangulation/PairSet.h"
#include "world/triangulation/RejecterGuesses.h"
#include "world/triangulation/SegmentGeometry.h"

namespace {

constexpr int kMaxPoints = 1000;
// A candidate displaces a crossing edge only when clearly shorter: its squared
// length times this still below the edge's. Between two nearly equal crossing
// edges the one proposed first stays.
constexpr float kDisplaceFactor = 1.1f;

bool samePoint(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

// Points at the same position get the same id, the lowest index among
// them, so that a shared end point is an integer compare. -0 and 0 are one
// position; a point with a NaN coordinate is equal to none, itself included,
// but no segment through it is ever tested.
std::vector<int> positionIds(const Vec2 *points, int n) {
    std::vector<int> order;
    order.reserve(n);
    for (int i = 0; i < n; ++i)
        if (!std::isnan(points[i].x) && !std::isnan(points[i].y)) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [points](int a, int b) {
        return points[a].x < points[b].x || (points[a].x == points[b].x && points[a].y < points[b].y);
    });
    std::vector<int> ids(n);
    for (int i = 0; i < n; ++i) ids[i] = i;
    for (size_t k = 1; k < order.size(); ++k)
        if (samePoint(points[order[k]], points[order[k - 1]])) ids[order[k]] = ids[order[k - 1]];
    return ids;
}

bool joins(const Edge &edge, int a, int b) {
    return (edge.p0 == a && edge.p1 == b) || (edge.p0 == b && edge.p1 == a);
}

// True when I lies strictly between the segment's end points: the segment
// is longer than twice I's distance from its midpoint.
bool strictlyWithin(const Segment &s, Vec2 i) {
    const double x1 = s.start.x, y1 = s.start.y, x2 = s.end.x, y2 = s.end.y;
    const double lengthSq = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
    const double offX = x1 + x2 - 2 * double(i.x);
    const double offY = y1 + y2 - 2 * double(i.y);
    return lengthSq > offX * offX + offY * offY;
}

}  // namespace

// ---------------------------------------------------------------------------
void setMaxEdgeLength(float length) {
    world.maxEdgeLengthSq = float(double(length) * length);
}

// ---------------------------------------------------------------------------
// Where the lines through a and b meet, as a + t (a.start - a.end). Parallel
// lines give an infinite or NaN point, which fails every later comparison.
Vec2 lineIntersection(const Segment &a, const Segment &b) {
    const double ax1 = a.start.x, ay1 = a.start.y, ax2 = a.end.x, ay2 = a.end.y;
    const double bx1 = b.start.x, by1 = b.start.y, bx2 = b.end.x, by2 = b.end.y;
    const double t = ((by1 - ay1) * (bx1 - bx2) - (bx1 - ax1) * (by1 - by2)) /
                     ((bx1 - bx2) * (ay1 - ay2) - (by1 - by2) * (ax1 - ax2));
    Vec2 meet;
    meet.x = float(ax1 + t * (ax1 - ax2));
    // The y coordinate goes through float on both factors; the x one does not.
    const float tRounded = float(t);
    const float ayStep = float(ay1 - ay2);
    meet.y = float(ay1 + double(tRounded) * ayStep);
    return meet;
}

// ---------------------------------------------------------------------------
// 1 only for a proper crossing: shared end points (by position), touching and
// parallel or collinear segments are not crossings. Cheap tests come first.
int segmentsCross(const Segment &a, const Segment &b) {
    if (samePoint(a.start, b.start) || samePoint(a.start, b.end)) return 0;
    if (samePoint(a.end, b.start) || samePoint(a.end, b.end)) return 0;
    if (!(std::max(a.start.x, a.end.x) >= std::min(b.start.x, b.end.x) &&
          std::min(a.start.x, a.end.x) <= std::max(b.start.x, b.end.x)))
        return 0;
    if (!(std::max(a.start.y, a.end.y) >= std::min(b.start.y, b.end.y) &&
          std::min(a.start.y, a.end.y) <= std::max(b.start.y, b.end.y)))
        return 0;
    const Vec2 meet = lineIntersection(a, b);
    if (!strictlyWithin(a, meet)) return 0;
    if (!strictlyWithin(b, meet)) return 0;
    return 1;
}

// ---------------------------------------------------------------------------
// Greedy crossing-free edge graph. Every ordered pair is proposed once, so
// each unordered pair gets a second chance in reverse. A candidate that
// crosses edges replaces all of them if it is clearly shorter than each,
// and is dropped otherwise. The array holds duplicates afterwards.
// The numbers are the steps of the argument at the top of this file.
Edge *buildEdges(const Vec2 *points, Edge **edges, int n, int *count) {
    Edge *out = new Edge[kMaxEdges];
    *edges = out;
    *count = 0;
    const std::vector<int> ids = positionIds(points, n);
    std::vector<SegmentGeometry> proposals(n);  // from the proposing point to each
    std::vector<char> hasNaN(n);
    for (int i = 0; i < n; ++i) hasNaN[i] = std::isnan(points[i].x) || std::isnan(points[i].y);
    // What the crossing test needs of every group, by its name (6).
    std::vector<SegmentGeometry> geometry;
    geometry.reserve(kMaxEdges);
    // Per index, the next index of its group (-1 at the end); per group, its
    // last index, where another group's indices are joined on. Written before
    // they are read.
    std::unique_ptr<int[]> nextCopy(new int[kMaxEdges]);
    std::unique_ptr<int[]> lastCopy(new int[kMaxEdges]);
    EdgeGrid grid(points, n);
    EdgesAtPoints edgesAt(n, kMaxEdges);  // every live group without NaN
    RejecterGuesses guesses(n);
    // The groups one candidate crosses can run into the hundreds at 1000 points.
    std::vector<int> crossed;
    crossed.reserve(kMaxEdges);
    const float maxLengthSq = world.maxEdgeLengthSq;

    for (int i = 0; i < n; ++i) {
        // Out of the grid while i proposes (5b).
        for (int g : edgesAt[i]) grid.remove(g);
        // Every candidate from i at once, in a loop of its own: nothing in it
        // depends on the edges.
        for (int j = 0; j < n; ++j) {
            proposals[j] = geometryBetween(points[i], points[j], ids[i], ids[j], hasNaN[i] | hasNaN[j]);
            guesses.setStep(j, proposals[j].dx, proposals[j].dy);
        }
        guesses.startPoint(i, out, edgesAt);
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const SegmentGeometry &candidate = proposals[j];
            if (maxLengthSq != 0 && !(candidate.lengthSq < maxLengthSq)) continue;
            if (candidate.hasNaN) {
                // It crosses nothing, and nothing will ever cross it (5a).
                out[*count] = Edge{i, j};
                geometry.push_back(candidate);
                *count += 1;
                if (*count == kMaxEdges) return out;
                continue;
            }
            const double rejectBelow = double(candidate.lengthSq) * kDisplaceFactor;
            // The full test: length and crossing (3).
            auto rejects = [&](int g) {
                const SegmentGeometry &edge = geometry[g];
                return rejectBelow >= edge.lengthSq && boxesOverlap(candidate, edge) &&
                       !shareEndPoint(candidate, edge) && crossesApart(candidate, edge);
            };

            if (guesses.reject(j, rejects)) continue;

            // The grid has checked the boxes and the end points (4).
            crossed.clear();
            int rejecter = -1;
            const bool rejected = grid.search(candidate, i, j, [&](int g) {
                const SegmentGeometry &edge = geometry[g];
                if (!crossesApart(candidate, edge)) return false;
                if (rejectBelow >= edge.lengthSq) {
                    rejecter = g;
                    return true;
                }
                crossed.push_back(g);
                return false;
            });
            if (rejected) {
                guesses.remember(j, rejecter);
                continue;
            }
            // The new edge is at i: it joins the grid when i is done (5b).
            if (!crossed.empty()) {
                // Every index of the crossed groups now holds the candidate,
                // as one group under the first one's name (6).
                const int group = crossed[0];
                for (int g : crossed) {
                    grid.remove(g);
                    edgesAt.remove(g, out[g].p0, out[g].p1);
                    for (int k = g; k != -1; k = nextCopy[k]) out[k] = Edge{i, j};
                    if (g == group) continue;
                    nextCopy[lastCopy[group]] = g;
                    lastCopy[group] = lastCopy[g];
                    // A name no longer in use may still be remembered as a
                    // guess; a NaN box overlaps nothing (3).
                    geometry[g].minX = geometry[g].maxX = NAN;
                }
                geometry[group] = candidate;
                edgesAt.add(group, i, j);
            } else {
                const int k = *count;
                out[k] = Edge{i, j};
                geometry.push_back(candidate);
                nextCopy[k] = -1;
                lastCopy[k] = k;
                edgesAt.add(k, i, j);
                *count += 1;
                if (*count == kMaxEdges) return out;
            }
        }
        for (int g : edgesAt[i]) grid.insert(g, out[g].p0, out[g].p1, geometry[g]);
    }
    return out;
}

// ---------------------------------------------------------------------------
// The first occurrence of each pair survives, with its orientation: an edge
// goes when an earlier surviving edge joins the same two points, which is
// when any earlier edge does (8). A hash of the unordered pairs finds it.
void removeDuplicateEdges(Edge *edges, int count) {
    PairSet seen(count);
    for (int k = 0; k < count; ++k) {
        if (edges[k].p0 == -1) continue;
        if (!seen.insert(edges[k].p0, edges[k].p1)) edges[k] = Edge{-1, -1};
    }
}

// ---------------------------------------------------------------------------
// Every three-cycle of the graph, once, from its lowest-numbered edge: A-B is
// that edge, A-C a later edge at A, and B-C any other later edge. Corner
// order is left as found, so both orientations occur. Each point's list of
// the edges at it, in array order, stands in for the scans over all edges (9).
IndexTriangle *extractTriangles(const Edge *edges, IndexTriangle **triangles, int edgeCount, int *count) {
    IndexTriangle *out = new IndexTriangle[kMaxTriangles];
    *triangles = out;
    *count = 0;
    int points = 0;
    for (int k = 0; k < edgeCount; ++k)
        if (edges[k].p0 != -1) points = std::max(points, std::max(edges[k].p0, edges[k].p1) + 1);
    EdgesAtPoints edgesAt(points, edgeCount);
    // Last to first: the lists give the latest added first.
    for (int k = edgeCount - 1; k >= 0; --k)
        if (edges[k].p0 != -1) edgesAt.add(k, edges[k].p0, edges[k].p1);
    for (int i = 0; i < edgeCount; ++i) {
        if (edges[i].p0 == -1) continue;
        const int a = edges[i].p0;
        const int b = edges[i].p1;
        for (int j : edgesAt[a]) {
            if (j <= i) continue;
            const int c = edges[j].p0 == a ? edges[j].p1 : edges[j].p0;
            for (int k : edgesAt[b]) {
                if (k <= i || k == j || !joins(edges[k], b, c)) continue;
                out[*count] = IndexTriangle{a, b, c};
                *count += 1;
                if (*count == kMaxTriangles) return out;
                break;
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
IndexTriangle *triangulate(const Vec2 *points, IndexTriangle **triangles, int n, int *count) {
    *count = 0;
    if (n < 3 || n > kMaxPoints) return nullptr;
    Edge *edges = nullptr;
    int edgeCount = 0;
    buildEdges(points, &edges, n, &edgeCount);
    removeDuplicateEdges(edges, edgeCount);
    extractTriangles(edges, triangles, edgeCount, count);
    delete[] edges;
    return *triangles;
}
