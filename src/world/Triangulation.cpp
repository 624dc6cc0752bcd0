#include "world/Triangulation.h"

#include <algorithm>
#include <vector>

#include "shell/World.h"

namespace {

constexpr int kMaxPoints = 1000;
// A candidate displaces a crossing edge only when clearly shorter: its squared
// length times this still below the edge's. Between two nearly equal crossing
// edges the one proposed first stays.
constexpr float kDisplaceFactor = 1.1f;

float squaredDistance(Vec2 a, Vec2 b) {
    const double dx = double(a.x) - b.x;
    const double dy = double(a.y) - b.y;
    return float(dx * dx + dy * dy);
}

bool samePoint(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

Segment segmentBetween(Vec2 start, Vec2 end) {
    return Segment{start, end, squaredDistance(start, end)};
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
Edge *buildEdges(const Vec2 *points, Edge **edges, int n, int *count) {
    Edge *out = new Edge[kMaxEdges];
    *edges = out;
    *count = 0;
    // The edges one candidate crosses can run into the hundreds at 1000 points.
    std::vector<int> crossed;
    crossed.reserve(kMaxEdges);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const Segment candidate = segmentBetween(points[i], points[j]);
            if (world.maxEdgeLengthSq != 0 && !(candidate.lengthSq < world.maxEdgeLengthSq)) continue;
            crossed.clear();
            bool rejected = false;
            for (int k = 0; k < *count; ++k) {
                const Segment existing = segmentBetween(points[out[k].p0], points[out[k].p1]);
                if (!segmentsCross(candidate, existing)) continue;
                if (double(candidate.lengthSq) * kDisplaceFactor >= existing.lengthSq) {
                    rejected = true;
                    break;
                }
                crossed.push_back(k);
            }
            if (rejected) continue;
            if (!crossed.empty()) {
                for (int k : crossed) out[k] = Edge{i, j};
            } else {
                out[*count] = Edge{i, j};
                *count += 1;
                if (*count == kMaxEdges) return out;
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// The first occurrence of each pair survives, with its orientation.
void removeDuplicateEdges(Edge *edges, int count) {
    for (int i = 0; i < count; ++i) {
        if (edges[i].p0 == -1) continue;
        for (int k = i + 1; k < count; ++k) {
            if (edges[k].p0 == -1) continue;
            if (joins(edges[k], edges[i].p0, edges[i].p1)) edges[k] = Edge{-1, -1};
        }
    }
}

// ---------------------------------------------------------------------------
// Every three-cycle of the graph, once, from its lowest-numbered edge: A-B is
// that edge, A-C a later edge at A, and B-C any other later edge. Corner
// order is left as found, so both orientations occur.
IndexTriangle *extractTriangles(const Edge *edges, IndexTriangle **triangles, int edgeCount, int *count) {
    IndexTriangle *out = new IndexTriangle[kMaxTriangles];
    *triangles = out;
    *count = 0;
    for (int i = 0; i < edgeCount; ++i) {
        if (edges[i].p0 == -1) continue;
        const int a = edges[i].p0;
        const int b = edges[i].p1;
        for (int j = i + 1; j < edgeCount; ++j) {
            if (edges[j].p0 == -1) continue;
            int c;
            if (edges[j].p0 == a) {
                c = edges[j].p1;
            } else if (edges[j].p1 == a) {
                c = edges[j].p0;
            } else {
                continue;
            }
            for (int k = i + 1; k < edgeCount; ++k) {
                if (k == j || edges[k].p0 == -1) continue;
                if (!joins(edges[k], b, c)) continue;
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
