#include "world/triangulation/Triangulation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "shell/World.h"
#include "world/triangulation/EdgeGrid.h"
#include "world/triangulation/EdgesAtPoints.h"
#include "world/triangulation/PairSet.h"
#include "world/triangulation/SegmentGeometry.h"

namespace {

constexpr int kMaxPoints = 1000;
// A candidate displaces a crossing edge only when clearly shorter: its squared
// length times this still below the edge's. Between two nearly equal crossing
// edges the one proposed first stays.
constexpr float kDisplaceFactor = 1.1f;
// How many of the edges that last rejected a candidate are tried when the
// guess for the direction fails: a few, as the triangles round the point
// already gave most directions their guess.
constexpr int kRecentRejecters = 4;
// Directions out of a point, each with its guess of the edge that rejects a
// candidate leaving that way.
constexpr int kDirections = 32;

bool samePoint(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

// The direction of a step (dx, dy) as one of kDirections sectors, by the
// "diamond angle" dy / (|dx| + |dy|): no trigonometry, and no branch on the
// side. It only orders the search, so any answer would be sound.
int directionOf(double dx, double dy) {
    const double turn = dy / (std::fabs(dx) + std::fabs(dy));  // -1 to 1
    const double diamond = 2 - std::copysign(1 + turn, dx);    // 0 to 4 round the circle
    const double sector = diamond * (kDirections / 4);
    if (!(sector >= 0 && sector < kDirections)) return 0;   // no extent, or NaN and infinity
    return int(sector);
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

// Puts the rejecter first among the first `entries` of the list, moving the
// others one on: by swaps, as the list is a few entries long.
void putFirst(int *recent, int entries, int rejecter) {
    for (int r = 0; r < entries; ++r) std::swap(rejecter, recent[r]);
}

// Sets the sectors from one direction to another, the shorter way round.
void fillWedge(int *byDirection, int from, int to, int group) {
    int step = (to - from + kDirections) % kDirections;
    if (step > kDirections / 2) {
        std::swap(from, to);
        step = kDirections - step;
    }
    for (int k = 0; k <= step; ++k) byDirection[(from + k) % kDirections] = group;
}

int otherEnd(const Edge &edge, int point) {
    return edge.p0 == point ? edge.p1 : edge.p0;
}

// The first guesses before point i proposes: for each triangle round i, the
// edge facing i, for the directions the triangle spans, as a candidate that
// leaves i through the triangle crosses that edge. `neighbourOf` is scratch.
void guessFromTriangles(int i, const Edge *edges, const EdgesAtPoints &edgesAt, const std::vector<int> &directions,
                        std::vector<int> &neighbourOf, int *byDirection) {
    std::fill(byDirection, byDirection + kDirections, -1);
    for (int g : edgesAt[i]) neighbourOf[otherEnd(edges[g], i)] = i;
    for (int g : edgesAt[i]) {
        const int a = otherEnd(edges[g], i);
        // Each neighbour once, though both copies of an edge lead to it; each
        // triangle from whichever of its two neighbours comes first.
        if (neighbourOf[a] != i) continue;
        neighbourOf[a] = -1;
        for (int h : edgesAt[a]) {
            const int b = otherEnd(edges[h], a);
            if (b != i && neighbourOf[b] == i) fillWedge(byDirection, directions[a], directions[b], h);
        }
    }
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
//
// The outcome for a candidate depends only on the set of edges it crosses
// and their lengths, never on the order they are found in. So a guess is
// tried first: per direction out of the point, the edge facing it in the
// triangle that way, or the edge that last rejected a candidate leaving that
// way. Then the few edges that rejected the latest candidates; then only the
// edges that pass the crossing test's cheap steps are tested, through a
// grid, nearest the candidate's start first. Two kinds of edge can never cross a
// candidate and stay out of the grid: those with a NaN coordinate, and,
// while point i proposes, the edges at i, which share its position.
//
// A candidate that displaces several edges is written over every one of
// them, and those copies answer every later test alike: they are crossed
// together and displaced together. So the indices written at once are kept
// as one group, tested, listed and displaced once. A group is named by its
// first index; the copies are linked from there.
Edge *buildEdges(const Vec2 *points, Edge **edges, int n, int *count) {
    Edge *out = new Edge[kMaxEdges];
    *edges = out;
    *count = 0;
    const std::vector<int> ids = positionIds(points, n);
    std::vector<SegmentGeometry> proposals(n);  // from the proposing point to each
    std::vector<int> directions(n);
    std::vector<char> hasNaN(n);
    std::vector<int> neighbourOf(n, -1);
    for (int i = 0; i < n; ++i) hasNaN[i] = std::isnan(points[i].x) || std::isnan(points[i].y);
    // What the crossing test needs of every group, by its name.
    std::vector<SegmentGeometry> geometry;
    geometry.reserve(kMaxEdges);
    // Per index, the next index of its group (-1 at the end); per group, its
    // last index, where another group's indices are joined on. Written before
    // they are read.
    std::unique_ptr<int[]> nextCopy(new int[kMaxEdges]);
    std::unique_ptr<int[]> lastCopy(new int[kMaxEdges]);
    EdgeGrid grid(points, n);
    EdgesAtPoints edgesAt(n, kMaxEdges);
    // The groups one candidate crosses can run into the hundreds at 1000 points.
    std::vector<int> crossed;
    crossed.reserve(kMaxEdges);
    int recent[kRecentRejecters] = {};
    int recentCount = 0;
    int byDirection[kDirections];
    const float maxLengthSq = world.maxEdgeLengthSq;

    for (int i = 0; i < n; ++i) {
        for (int g : edgesAt[i]) grid.remove(g);
        // Every candidate from i at once, in a loop of its own: nothing in it
        // depends on the edges.
        for (int j = 0; j < n; ++j) {
            proposals[j] = geometryBetween(points[i], points[j], ids[i], ids[j], hasNaN[i] | hasNaN[j]);
            directions[j] = directionOf(proposals[j].dx, proposals[j].dy);
        }
        guessFromTriangles(i, out, edgesAt, directions, neighbourOf, byDirection);
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const SegmentGeometry &candidate = proposals[j];
            if (maxLengthSq != 0 && !(candidate.lengthSq < maxLengthSq)) continue;
            if (candidate.hasNaN) {
                // It crosses nothing, and nothing will ever cross it.
                out[*count] = Edge{i, j};
                geometry.push_back(candidate);
                *count += 1;
                if (*count == kMaxEdges) return out;
                continue;
            }
            const double rejectBelow = double(candidate.lengthSq) * kDisplaceFactor;
            auto rejects = [&](int g) {
                const SegmentGeometry &edge = geometry[g];
                return rejectBelow >= edge.lengthSq && boxesOverlap(candidate, edge) &&
                       !shareEndPoint(candidate, edge) && crossesApart(candidate, edge);
            };

            const int direction = directions[j];
            if (byDirection[direction] >= 0 && rejects(byDirection[direction])) continue;
            bool rejected = false;
            for (int r = 0; r < recentCount; ++r) {
                const int g = recent[r];
                if (!rejects(g)) continue;
                byDirection[direction] = g;
                // Move it to the front: the next candidate likely meets it too.
                putFirst(recent, r + 1, g);
                rejected = true;
                break;
            }
            if (rejected) continue;

            crossed.clear();
            int rejecter = -1;
            rejected = grid.search(candidate, i, j, [&](int g) {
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
                if (recentCount < kRecentRejecters) ++recentCount;
                putFirst(recent, recentCount, rejecter);
                byDirection[direction] = rejecter;
                continue;
            }
            // The new edge is at i: it joins the grid when i is done.
            if (!crossed.empty()) {
                // Every index of the crossed groups now holds the candidate,
                // as one group under the first one's name.
                const int group = crossed[0];
                for (int g : crossed) {
                    grid.remove(g);
                    edgesAt.remove(g, out[g].p0, out[g].p1);
                    for (int k = g; k != -1; k = nextCopy[k]) out[k] = Edge{i, j};
                    if (g == group) continue;
                    nextCopy[lastCopy[group]] = g;
                    lastCopy[group] = lastCopy[g];
                    // A name no longer in use may still be remembered as a
                    // recent rejecter; a NaN box overlaps nothing.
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
// when any earlier edge does. A hash of the unordered pairs finds it.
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
// the edges at it, in array order, stands in for the scans over all edges.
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
